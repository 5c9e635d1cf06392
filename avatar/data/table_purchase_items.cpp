#include "avatar/data/table_purchase_items.h"

void TablePurchaseItems::CreateJsonFile(const std::string& path) {
    std::map<std::string, TablePurchaseItems> table;
    table["filename"] = TablePurchaseItems();
    SaveStreamPath(&table, path);
}
