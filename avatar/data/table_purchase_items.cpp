/*
 * Reads and writes a set's purchase table and decides by a numeric rule which menu positions are
 * free.
 */
#include "avatar/data/table_purchase_items.h"

#include "kit/json_table_text_asset.h"
#include "platform/core/log.h"

void TablePurchaseItems::CreateJsonFile(const std::string& path) {
    std::map<std::string, TablePurchaseItems> table;
    // A default row supplies the zeros of the template.
    table["filename"] = TablePurchaseItems();
    SaveStreamPath(&table, path);
}

bool TablePurchaseItems::IsFreePosition(std::int32_t count_free, std::int32_t count) {
    switch (count_free) {
        case -2:
            return count % 2 == 1;  // the remainder keeps count's sign: -1 is not odd here
        case -1:
            return (count & 1) == 0;
        default:
            // The first test keeps 0, or -3, from freeing a negative count; rule 3 frees 0, 1 and
            // 2.
            return count_free > 0 && count < count_free;
    }
}

std::unique_ptr<TablePurchaseItems> TablePurchaseItems::LoadFromText(
    const engine::TextAsset* text) {
    if (!text) return nullptr;
    auto table = std::make_unique<TablePurchaseItems>();
    // On failure the half-built table is dropped with its owner.
    if (!table->Load(text)) {
        engine::LogError("failed load table purchase items");
        return nullptr;
    }
    return table;
}
