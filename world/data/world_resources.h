#pragma once
// A town's resource set ("res_world_001"): the stickers and wallpapers the sticker menu
// offers, their menu pictures, the default wallpaper, the avatars' scale in the town, the
// reward-lock table and the town's default placed objects. A shared asset: the authored fields
// never change at run time; Init builds the lookups and Clear drops them.
//
// The file, res_world_NNN.asset.json at the top of the resources (every member but "type" may
// be left out and keeps its default; a member of the wrong kind refuses the whole set):
//   {"type": "WorldResources",
//    "m_txt_purchase_items": "tables/res_world_001_purchase",  a text asset path, or null
//    "m_txt_saveData": "tables/res_world_001_savedata",         a text asset path, or null
//    "m_res": {
//      "m_avatar_scale_factor": 0.8,                 0.1 to 1; outside is clamped, with a line
//      "m_wallpaper_back": "world/world_001/bg_street",                  a sprite path, or null
//      "m_sprits": ["world/world_001/bg_street", "world/world_001/mailbox", ...],  menu order
//      "m_thumbnails": ["world/world_001/thumb/bus", ...]}}
// Sprite entries are sprite paths; null or "" is an empty entry. A path with no sprite behind it
// is logged and left empty, so one missing picture does not take the whole town away. The
// purchase table has the avatar sets' form (sprite-name rows and the "setting" row, each with
// "video_type" and "count_free"); the default data is a town table as the world store writes it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "avatar/data/table_purchase_items.h"
#include "avatar/defines/defines.h"
#include "platform/resources/data_asset.h"
#include "platform/resources/text_asset.h"
#include "world/data/world_resource_base.h"

namespace engine {
class ResourceCatalogue;
}

class WorldResources : public engine::DataAsset {
public:
    static constexpr const char* kTypeName = "WorldResources";
    // The purchase table's row for stickers without a row of their own.
    static constexpr const char* kSettingRow = "setting";

    // None: every sticker is free.
    std::shared_ptr<engine::TextAsset> m_txt_purchase_items;
    // None: the town starts empty.
    std::shared_ptr<engine::TextAsset> m_txt_saveData;
    WorldResourceBase m_res;

    // "res_world_001" for world_001; empty for a value outside the towns.
    static std::string ResourceName(Defines::eWorldMenuType type);
    // The set named `name` from the current catalogue; null when there is none. Only plain
    // names (letters, digits, '_') are looked up: the name comes from stored records.
    static std::shared_ptr<WorldResources> Load(const std::string& name);
    static void Register(engine::ResourceCatalogue& catalogue);

    // Loads the purchase table and builds the sprite map, each only when not there yet.
    void Init();
    void Clear();
    bool IsInitialised() const { return m_dic_sprites.has_value(); }

    // By exact name among m_sprits (thumbnails not included); null when absent or before Init.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& id) const;
    // Menu order; null when the set has no list.
    const WorldResourceBase::Sprites* GetSprites() const;
    // The first thumbnail named exactly `spr_name`; null when there is none.
    std::shared_ptr<engine::Sprite> GetThumbnails(const std::string& spr_name) const;
    std::shared_ptr<engine::Sprite> GetWallPaperBackSprite() const {
        return m_res.m_wallpaper_back;
    }
    float GetAvatarScaleFactor() const { return m_res.m_avatar_scale_factor; }
    // 0 free, else the advert that unlocks the sticker at menu position `count` (from 0).
    std::int32_t SpriteNameToVideoType(const std::string& spr_name, std::int32_t count) const;
    // The reward-lock table from m_txt_purchase_items; null without one or when it fails.
    std::unique_ptr<TablePurchaseItems> LoadTable_PurchaseItems() const;
    // The loaded table's rows (after Init); null without a table.
    const std::map<std::string, TablePurchaseItems>* PurchaseRows() const;

    bool Read(const nlohmann::ordered_json& json, engine::ResourceCatalogue& catalogue) override;

private:
    std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> m_dic_sprites;
    std::unique_ptr<TablePurchaseItems> m_tbl_purchase_items;
};
