#pragma once
// Every saved avatar by its id (aid), stored under "SaveAvatarData". Records are changed
// through the operations below or in memory by the editing session; only SaveFile writes.
#include <cstdint>
#include <map>

#include "avatar/data/avatar_object_base.h"
#include "kit/json_table.h"

class SaveAvatarData : public Tavokit::JsonTable_SavePath<SaveAvatarData> {
public:
    // The map owns its records: what is handed in is copied, never kept.
    std::map<std::int64_t, AvatarObjectBase> avatarObjects;
    TAVO_JSON_RECORD(SaveAvatarData, avatarObjects)

    std::int32_t CountAvatar() const;
    // The smallest positive id no record uses, so ids of deleted avatars come back.
    std::int64_t MakeAid() const;
    // A display order above every present one.
    std::int64_t MakeSorting() const;
    // The stored record, or null. It stays valid until that aid is destroyed.
    AvatarObjectBase* GetAvatarObject(std::int64_t aid);
    // Insert a copy, or overwrite the stored record in place (the same object stays).
    void AddAvatarObject(std::int64_t _aid, const AvatarObjectBase& _avatar_obj);
    void DestroyAvatarObject(std::int64_t aid);
    // Renumbers the display orders 0..n-1, keeping their order, and persists the table.
    void SaveFile();
};
