#include "platform/services/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

Analytics::Analytics(std::filesystem::path file) : file_(std::move(file)) {}

Analytics* Analytics::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Analytics>() : nullptr;
}

namespace {
nlohmann::ordered_json Record(const char* kind) {
    nlohmann::ordered_json j;
    // Seconds since start on the engine's clock, so headless runs write the same lines.
    j["time"] = App::Current().time().realtime;
    j["kind"] = kind;
    return j;
}
}  // namespace

void Analytics::SetUserId(const std::string& id) {
    if (!enabled_) return;
    auto j = Record("user_id");
    j["user_id"] = id;
    Append(j.dump());
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    auto j = Record("user_property");
    j["name"] = name;
    j["value"] = value;
    Append(j.dump());
}

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!enabled_) return;
    auto j = Record("event");
    j["name"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    j["parameters"] = std::move(params);
    Append(j.dump());
}

void Analytics::Append(const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // One write per line in append mode: a crash loses at most the line being written.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) {
        LogError("analytics: cannot write " + file_.string());
        return;
    }
    out << line << '\n';
}

}  // namespace engine
