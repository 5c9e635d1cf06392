/*
 * Turns the configuration text into audio items, collecting problems instead of throwing on bad
 * JSON. Text without a usable items array ends the parse, while a bad item costs only itself. Each
 * item has its name, path, category and uniqueness settled in that order.
 */
#include "platform/audio/audio_config.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/resources/resource_path.h"

namespace engine {

AudioConfig ParseAudioConfig(std::string_view jsonText) {
    AudioConfig config;
    // The false turns exceptions off, so broken text comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        config.problems.push_back("not valid JSON");
        return config;
    }
    if (!root.is_object() || !root.contains("items") || !root["items"].is_array()) {
        config.problems.push_back("no \"items\" list");
        return config;
    }
    std::set<std::string> seen;
    const auto& items = root["items"];
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& j = items[i];
        const std::string where = "item " + std::to_string(i);
        if (!j.is_object()) {
            config.problems.push_back(where + ": not an object");
            continue;
        }
        // A missing key and a value of the wrong type both read as empty: a numeric name is
        // refused as no name, a numeric category becomes FX.
        auto text = [&](const char* key) -> std::string {
            auto it = j.find(key);
            return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        AudioItem item;
        item.name = text("name");
        item.path = text("path");
        item.category = text("category");
        if (auto it = j.find("loop"); it != j.end() && it->is_boolean())
            item.loop = it->get<bool>();
        if (item.name.empty()) {
            config.problems.push_back(where + ": no name");
            continue;
        }
        // The path comes from a file: it may only name a file inside the resource folder.
        if (std::string why = CheckResourcePath(item.path); !why.empty()) {
            config.problems.push_back(where + " (" + item.name + "): bad path: " + why);
            continue;
        }
        if (item.category.empty()) item.category = kCategoryFX;
        // Names are recorded only after the path check, so an entry refused for its path does not
        // block a later one of the same name.
        if (!seen.insert(item.name).second) {
            config.problems.push_back(where + ": repeated name " + item.name);
            continue;
        }
        config.items.push_back(std::move(item));
    }
    return config;
}

}  // namespace engine
