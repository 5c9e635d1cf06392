#pragma once
// The purchase table of an avatar resource set: which items are free and which are unlocked
// by an advert. One class in two roles: a row ("video_type", "count_free"), and the holder of
// the whole table, a map from key to row loaded from the set's text asset. A key is a sprite
// name without its body prefix ("pants_001") or a slot name ("Hair") for that slot's
// sprites that have no row of their own.
#include <cstdint>
#include <map>
#include <string>

#include "kit/json_table.h"

class TablePurchaseItems
    : public Tavokit::JsonTable_DataPaths<std::map<std::string, TablePurchaseItems>> {
public:
    // 0 free, 1 video advert, 2 rewarded video advert.
    std::int32_t video_type = 0;
    // Slot rows only: which menu positions are free (-2 odd, -1 even, n > 0 the first n).
    std::int32_t count_free = 0;
    TAVO_JSON_RECORD(TablePurchaseItems, video_type, count_free)

    // Authoring: writes a template table (one row "filename", both members 0) into the
    // folder `path` as "TablePurchaseItems.txt".
    void CreateJsonFile(const std::string& path) override;
};
