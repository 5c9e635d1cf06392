#pragma once
// The purchase table of an avatar resource set: which items are free and which are unlocked
// by an advert. One class in two roles: a row ("video_type", "count_free"), and the holder of
// the whole table, a map from key to row loaded from the set's text asset. A key is a sprite
// name without its body prefix ("pants_001") or a slot name ("Hair") for that slot's
// sprites that have no row of their own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "kit/json_table.h"

namespace engine {
class TextAsset;
}

class TablePurchaseItems
    : public Tavokit::JsonTable_DataPaths<std::map<std::string, TablePurchaseItems>> {
public:
    // 0 free, 1 video advert, 2 rewarded video advert.
    std::int32_t video_type = 0;
    // Slot rows only: which menu positions are free (-2 odd, -1 even, n > 0 the first n).
    std::int32_t count_free = 0;
    TAVO_JSON_RECORD(TablePurchaseItems, video_type, count_free)

    // Whether a "count_free" rule leaves the menu position `count` (from 0) free: -2 the odd
    // positions, -1 the even ones, n > 0 the first n; 0 and anything below -2 none.
    static bool IsFreePosition(std::int32_t count_free, std::int32_t count);
    // A set's table from its text asset; null without one, and null with the error line
    // "failed load table purchase items" when the text does not load.
    static std::unique_ptr<TablePurchaseItems> LoadFromText(const engine::TextAsset* text);

    // Authoring: writes a template table (one row "filename", both members 0) into the
    // folder `path` as "TablePurchaseItems.txt".
    void CreateJsonFile(const std::string& path) override;
};
