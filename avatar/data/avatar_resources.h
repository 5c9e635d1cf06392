#pragma once
// An avatar resource set ("res_avatar_001"): every sprite and thumbnail one kind of avatar can
// wear, grouped by eResourcePaths, the default colours, the editor's colour and menu switches
// and the purchase table. A shared asset: the authored fields never change at run time; Init
// builds the lookups and Clear drops them.
//
// The file, res_avatar_NNN.asset.json at the top of the resources (every member but "type"
// may be left out and keeps its default; a member of the wrong kind refuses the whole set):
//   {"type": "AvatarResources",
//    "m_txt_purchase_items": "tables/res_avatar_001_purchase",   a text asset path, or null
//    "m_color_hair": [1, 0.92, 0.016, 1],     [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb"
//    "UsingColorMenu_Hair": true, "UsingMainMenu_Body": false, ...
//    "m_spriteParts": [                      indexed by eResourcePaths; null for no group
//      {"m_sprits": ["avatar/001/body_001", null, ...], "m_thumbnails": ["avatar/001/thumb_..."]},
//      ...]}
// Sprite entries are sprite paths; null or "" is an empty entry. A path with no sprite behind
// it is logged and left empty, so one missing picture does not take the whole set away.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/data/sprite_parts.h"
#include "avatar/data/table_purchase_items.h"
#include "avatar/defines/defines.h"
#include "platform/render/color.h"
#include "platform/resources/data_asset.h"
#include "platform/resources/text_asset.h"

namespace engine {
class ResourceCatalogue;
}

class AvatarResources : public engine::DataAsset {
public:
    static constexpr const char* kTypeName = "AvatarResources";

    // None: every item is free.
    std::shared_ptr<engine::TextAsset> m_txt_purchase_items;
    engine::Color m_color_body = engine::Color::white;
    engine::Color m_color_hair = {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color m_color_eye = engine::Color::black;
    engine::Color m_color_eyebrow = engine::Color::black;
    engine::Color m_color_wing = engine::Color::white;
    engine::Color m_color_beard = engine::Color::black;
    engine::Color m_color_bodypattern = engine::Color::black;
    engine::Color m_color_headpattern = engine::Color::black;
    bool UsingColorMenu_Body = true;
    bool UsingColorMenu_Hair = true;
    bool UsingColorMenu_Eye = true;
    bool UsingColorMenu_EyeBrow = false;
    bool UsingColorMenu_Wing = false;
    bool UsingColorMenu_Beard = false;
    bool UsingColorMenu_BodyPattern = false;
    bool UsingColorMenu_HeadPattern = false;
    bool UsingMainMenu_Body = false;
    bool UsingMainMenu_Head = false;
    bool UsingMainMenu_Ear = false;
    bool UsingMainMenu_Nose = false;
    // Indexed by eResourcePaths value; an empty entry is a missing group.
    std::vector<std::optional<SpriteParts>> m_spriteParts;

    // "res_avatar_001" for type 1.
    static std::string ResourceName(int type);
    // The set named `name` from the current catalogue; null when there is none. Only plain
    // names (letters, digits, '_') are looked up: the name comes from stored records.
    static std::shared_ptr<AvatarResources> Load(const std::string& name);
    static void Register(engine::ResourceCatalogue& catalogue);

    // Builds the sprite map and the purchase table; a second call builds nothing again.
    void Init();
    void Clear();
    bool IsInitialised() const { return m_dic_sprites.has_value(); }

    // By exact name among the groups' sprites (thumbnails not included); null when absent
    // or before Init.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& id) const;
    // The group's sprites; null for a missing group or one without sprites, logged when the
    // index is outside the groups.
    const SpriteParts::Sprites* GetSprites(Defines::eResourcePaths path) const;
    // One menu picture per present sprite of the group, lined up with the menu's items.
    std::optional<SpriteParts::Sprites> GetThumbNails(Defines::eResourcePaths path) const;
    // 0 free, else how the item at menu position `count` is unlocked.
    std::int32_t SpriteNameToVideoType(const std::string& spr_name, std::int32_t count) const;

    // The default colours; white when the set offers no picker for that kind.
    engine::Color GetColorBody() const;
    engine::Color GetColorHair() const;
    engine::Color GetColorEye() const;
    engine::Color GetColorEyeBrow() const;
    engine::Color GetColorWing() const;
    engine::Color GetColorBeard() const;
    engine::Color GetColorBodyPattern() const;
    engine::Color GetColorHeadPattern() const;

    bool Read(const nlohmann::ordered_json& json, engine::ResourceCatalogue& catalogue) override;

private:
    std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> m_dic_sprites;
    std::unique_ptr<TablePurchaseItems> m_tbl_purchase_items;

    void LoadTablePurchaseItems();
    void BuildSpriteMap();
    // The group at `path`, or null (with the error line `what`) when it is outside.
    const SpriteParts* GroupAt(Defines::eResourcePaths path, const char* what) const;
};
