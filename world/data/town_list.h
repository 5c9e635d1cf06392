#pragma once
// The town list's labels and button pictures, one entry per town, read from the text asset
// "world/towns" (world/towns.json):
//   {"towns": [{"town": "world_001", "name": "Home Street", "button": "world/town_button_001"},
//              ...]}
// "town" is the town's enumerator name, "name" the label shown on its button, "button" the
// sprite path of its picture. Entries that cannot be used are logged and left out; the list
// keeps the file's order.
#include <string>
#include <vector>

#include "avatar/defines/defines.h"

namespace engine {
class ResourceCatalogue;
}

struct TownListEntry {
    Defines::eWorldMenuType town = Defines::eWorldMenuType::none;
    std::string name;
    std::string button;
};

class TownList {
public:
    static constexpr const char* kPath = "world/towns";

    // From the catalogue's "world/towns"; empty (logged) when it is missing or unreadable.
    static TownList Load(engine::ResourceCatalogue& catalogue);
    static TownList Parse(const std::string& text);

    const std::vector<TownListEntry>& entries() const { return m_entries; }
    // The entry of `town`; null when the list has none.
    const TownListEntry* Find(Defines::eWorldMenuType town) const;

private:
    std::vector<TownListEntry> m_entries;
};
