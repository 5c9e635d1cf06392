/*
 * Keeps unlocked items as one comma-separated text per key. Purchases change only the table in
 * memory, so SaveFile has to follow for them to last.
 */
#include "userdata/save_user_data.h"

#include <fmt/format.h>

#include <limits>

#include "platform/core/log.h"
#include "userdata/action_event.h"

bool SaveUserData::IsUnlockItem(const std::string& key, const std::string& item) const {
    auto it = purchase_items.find(key);
    return it != purchase_items.end() && it->second.find(item) != std::string::npos;
}

void SaveUserData::PurchaseItem(const std::string& key, const std::string& item) {
    // An item already found adds no text and sends no event.
    if (IsUnlockItem(key, item)) return;
    auto it = purchase_items.find(key);
    if (it != purchase_items.end()) {
        // Buying "cap" and then "bag" under one key leaves "cap,bag".
        it->second += fmt::format(",{}", item);
    } else {
        purchase_items[key] = item;
    }
    userdata::SendActionEvent({"Purchase", key});
}

void SaveUserData::SaveFile() {
    engine::LogInfo("Save UserData");
    Save();
}

void SaveUserData::CountUp(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}
