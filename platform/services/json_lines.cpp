/*
 * Builds time-stamped records and appends them to a file; the caller adds its own fields between
 * the two calls.
 */
#include "platform/services/json_lines.h"

#include <fstream>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace engine {

bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& record) {
    std::error_code ec;
    // A folder error is not checked here: the open below then fails, and that is what gets logged
    // and returned.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Replaces bad UTF-8 instead of throwing: a record must never take the game down.
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line;
    if (!out) {
        LogError("cannot write " + file.string());
        return false;
    }
    return true;
}

nlohmann::ordered_json TimedRecord() {
    nlohmann::ordered_json j;
    App* app = App::TryCurrent();
    j["time"] = app ? app->time().realtime : 0.0;
    return j;
}

}  // namespace engine
