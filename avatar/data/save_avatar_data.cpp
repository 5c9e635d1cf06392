#include "avatar/data/save_avatar_data.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/log.h"

std::int32_t SaveAvatarData::CountAvatar() const {
    return static_cast<std::int32_t>(avatarObjects.size());
}

std::int64_t SaveAvatarData::MakeAid() const {
    // The map walks its keys in ascending order already.
    std::int64_t candidate = 1;
    for (const auto& [aid, record] : avatarObjects) {
        if (aid == candidate) ++candidate;
    }
    return candidate;
}

std::int64_t SaveAvatarData::MakeSorting() const {
    std::int64_t result = 0;
    for (const auto& [aid, record] : avatarObjects) {
        // A stored order at the very top cannot be exceeded; it stays the top.
        if (record.sorting >= result) {
            result = record.sorting == std::numeric_limits<std::int64_t>::max()
                         ? record.sorting
                         : record.sorting + 1;
        }
    }
    return result;
}

AvatarObjectBase* SaveAvatarData::GetAvatarObject(std::int64_t aid) {
    auto it = avatarObjects.find(aid);
    return it == avatarObjects.end() ? nullptr : &it->second;
}

void SaveAvatarData::AddAvatarObject(std::int64_t _aid, const AvatarObjectBase& _avatar_obj) {
    auto it = avatarObjects.find(_aid);
    if (it != avatarObjects.end()) {
        // Whoever holds the stored record keeps seeing the saved one.
        it->second.toClone(_avatar_obj);
    } else {
        avatarObjects.emplace(_aid, AvatarObjectBase(_avatar_obj));
    }
}

void SaveAvatarData::DestroyAvatarObject(std::int64_t aid) {
    avatarObjects.erase(aid);
}

void SaveAvatarData::SaveFile() {
    engine::LogInfo("Save AvatarData");
    std::vector<AvatarObjectBase*> order;
    order.reserve(avatarObjects.size());
    for (auto& [aid, record] : avatarObjects) order.push_back(&record);
    // Stable: equal orders keep the table's own (aid) order.
    std::stable_sort(order.begin(), order.end(),
                     [](const AvatarObjectBase* a, const AvatarObjectBase* b) {
                         return a->sorting < b->sorting;
                     });
    std::int64_t next = 0;
    for (AvatarObjectBase* record : order) record->sorting = next++;
    Save();
}
