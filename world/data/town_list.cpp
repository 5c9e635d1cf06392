/*
 * Reads the town list from JSON text into entries that can be looked up by town. Load fetches the
 * text and passes it to Parse, which checks the outer shape first and then each entry by itself,
 * so one bad entry does not cost the others. Failures are logged and give an empty or shorter
 * list, not an exception.
 */
#include "world/data/town_list.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/resources/text_asset.h"

TownList TownList::Load(engine::ResourceCatalogue& catalogue) {
    auto text = catalogue.Load<engine::TextAsset>(kPath);
    if (!text) {
        engine::LogError(fmt::format("TownList: no text asset '{}'", kPath));
        return {};
    }
    return Parse(text->text());
}

TownList TownList::Parse(const std::string& text) {
    TownList list;
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // below.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto towns = json.is_object() ? json.find("towns") : json.end();
    if (json.is_discarded() || !json.is_object() || towns == json.end() || !towns->is_array()) {
        engine::LogError("TownList: the text is not {\"towns\": [...]}");
        return list;
    }
    for (size_t i = 0; i < towns->size(); ++i) {
        const auto& item = (*towns)[i];
        // A missing member, a member that is not a string and an item that is not an object all
        // give an empty string.
        auto text_of = [&](const char* member) -> std::string {
            auto it = item.is_object() ? item.find(member) : item.end();
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        TownListEntry entry;
        auto town = Defines::ParseWorldMenuType(text_of("town"));
        entry.name = text_of("name");
        entry.button = text_of("button");
        // Of two entries for the same town the first stays. An empty button path is accepted.
        if (!town || *town == Defines::eWorldMenuType::none || entry.name.empty() ||
            list.Find(*town)) {
            engine::LogError(fmt::format("TownList: entry {} is not a new town with a name", i));
            continue;
        }
        entry.town = *town;
        list.m_entries.push_back(std::move(entry));
    }
    return list;
}

// The pointer leads into this list's own entries, so it must not be used after the list is gone.
const TownListEntry* TownList::Find(Defines::eWorldMenuType town) const {
    for (const auto& entry : m_entries) {
        if (entry.town == town) return &entry;
    }
    return nullptr;
}
