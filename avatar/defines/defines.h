#pragma once
// The game-wide enumerations, constants and naming rules that every screen shares: the
// avatar's part slots and how a sprite name maps onto them, the editor and town menus, the
// reference screen size, and the picture fitting helpers.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class Sprite;
}

namespace ui {
class Image;
}  // namespace ui

class Defines {
public:
    static constexpr std::int32_t SCREEN_WIDTH = 1024;
    static constexpr std::int32_t SCREEN_HEIGHT = 740;
    static constexpr std::int32_t MAX_WORLD_COUNT = 100;

    // What a new avatar wears, and what a slot falls back to when asked to show nothing.
    static std::string BasicBodyName() { return "body_001"; }
    static std::string BasicHeadName() { return "head_001"; }
    static std::string BasicEyeName() { return "eye_001"; }
    static std::string BasicHairName() { return "hair_001"; }
    static std::string BasicMouthName() { return "mouth_001"; }

    // The avatar's part slots. The names are stored and looked up as text, so their spellings
    // are part of the saved data.
    enum class eParts : std::int32_t {
        None = -1,
        Body = 0,
        BodyPattern = 1,
        Head = 2,
        HeadPattern = 3,
        EyeBack = 4,
        Eye = 5,
        Eyebrow = 6,
        Nose = 7,
        Mouth = 8,
        Ear = 9,
        Socks = 10,
        Shoes = 11,
        Pants = 12,
        Skirt = 13,
        Shirt = 14,
        Coat = 15,
        Bag = 16,
        BodySet = 17,
        Hair_Front = 18,
        Hair_Back = 19,
        Hair = 20,
        Accessory_Wing = 21,
        Accessory_Tail = 22,
        Face_Forehead = 23,
        Face_Noesering = 24,
        Face_Beard = 25,
        Accessory_Cap = 26,
        Face_Earring = 27,
        Accessory_Glass = 28,
        Accessory_Hair = 29,
        Accessory_Mask = 30,
        Accessory_Necklace = 31,
        Accessory_BackPacks = 32,
        Glove = 33,
        Skirt_Back = 34,
        Coat_Back = 35,
        Bodyset_Back = 36,
        Attach_Body = 37,
        Tights = 38,
        Handbag = 39,
        Top = 40,
    };
    static constexpr int PartsCount = 41;

    // Index of a sprite group in an avatar resource set. Its order differs from eParts in
    // places: convert with PartsToResourcePaths, never with a cast.
    enum class eResourcePaths : std::int32_t {
        Body = 0,
        BodyPattern = 1,
        Head = 2,
        HeadPattern = 3,
        Eyeback = 4,
        Eye = 5,
        Eyebrow = 6,
        Nose = 7,
        Mouth = 8,
        Ear = 9,
        Socks = 10,
        Shoes = 11,
        Pants = 12,
        Shirt = 13,
        Skirt = 14,
        Coat = 15,
        Bag = 16,
        BodySet = 17,
        Hair_Front = 18,
        Hair_Back = 19,
        Hair = 20,
        Face_Forehead = 21,
        Face_Noesering = 22,
        Face_Earring = 23,
        Face_Beard = 24,
        Accessory_Wing = 25,
        Accessory_Tail = 26,
        Accessory_Hair = 27,
        Accessory_Cap = 28,
        Accessory_Glass = 29,
        Accessory_Necklace = 30,
        Accessory_Mask = 31,
        Accessory_BackPacks = 32,
        Glove = 33,
        Skirt_Back = 34,
        Coat_Back = 35,
        Bodyset_Back = 36,
        Attach_Body = 37,
        Tights = 38,
        HandBag = 39,
        Top = 40,
        MAX_COUNT = 41,  // the number of groups, not a group
    };

    // The avatar editor's main menu entries; their names appear in object names ("menu_Hair").
    enum class eAvatarMenuType : std::int32_t {
        None = -1,
        Skin = 0,
        Body = 1,
        BodyPattern = 2,
        Head = 3,
        Eye = 4,
        Eyebrow = 5,
        Mouth = 6,
        Nose = 7,
        Hair = 8,
        Hair_Back = 9,
        Hair_Front = 10,
        Ear = 11,
        HeadPattern = 12,
        Pants = 13,
        Skirt = 14,
        Shirt = 15,
        Coat = 16,
        Socks = 17,
        Shoes = 18,
        Bag = 19,
        Face = 20,
        Face_Beard = 21,
        Face_Earring = 22,
        Accessory_Wing = 23,
        Accessory_Tail = 24,
        Accessory_Hair = 25,
        Accessory_Cap = 26,
        Accessory_Glass = 27,
        Accessory_Necklace = 28,
        Accessory_Mask = 29,
        Accessory_BagPack = 30,
        BodySet = 31,
        Glove = 32,
    };

    // The twenty towns: value = town number - 1. The name is the town's name in resource
    // and storage keys ("res_world_001").
    enum class eWorldMenuType : std::int32_t {
        none = -1,
        world_001 = 0,
        world_002 = 1,
        world_003 = 2,
        world_004 = 3,
        world_005 = 4,
        world_006 = 5,
        world_007 = 6,
        world_008 = 7,
        world_009 = 8,
        world_010 = 9,
        world_011 = 10,
        world_012 = 11,
        world_013 = 12,
        world_014 = 13,
        world_015 = 14,
        world_016 = 15,
        world_017 = 16,
        world_018 = 17,
        world_019 = 18,
        world_020 = 19,
    };

    // Enumerator names as text; empty for a value outside the enumeration.
    static std::string_view ToString(eParts value);
    static std::string_view ToString(eResourcePaths value);
    static std::string_view ToString(eAvatarMenuType value);
    static std::string_view ToString(eWorldMenuType value);
    // Exact (case-sensitive) enumerator names back to values; nothing for any other text.
    static std::optional<eParts> ParseParts(std::string_view name);
    static std::optional<eResourcePaths> ParseResourcePaths(std::string_view name);
    static std::optional<eAvatarMenuType> ParseAvatarMenuType(std::string_view name);
    static std::optional<eWorldMenuType> ParseWorldMenuType(std::string_view name);

    // The 41 slots in value order (None left out), for walks over a whole avatar.
    static std::span<const eParts> AllParts();
    // The avatar record's field that stores the slot ("accessory_backpack" for
    // Accessory_BackPacks); empty for None and values outside the enumeration.
    static std::string_view PartsToRecordField(eParts parts);
    // The resource set's sprite group of the slot; nothing for None and values outside.
    static std::optional<eResourcePaths> PartsToResourcePaths(eParts parts);
    // The slot of a sprite group; nothing for MAX_COUNT and values outside.
    static std::optional<eParts> ResourcePathsToParts(eResourcePaths path);

    // The slot a sprite name belongs to, by the first part keyword it contains (longer
    // keywords first); None, with an error logged, when it contains none.
    static eParts SpriteNameToParts(std::string_view _name);
    // The body type a body-prefixed clothing name carries ("body_002" of
    // "body_002_pants_001"), or empty.
    static std::string SpriteToBodyName(std::string_view sprite_name);
    // The clothing name without its body prefix ("pants_001" of "body_002_pants_001"); other
    // names come back unchanged.
    static std::string RemoveToBodyName(std::string_view sprite_name);
    // The attach body of a body type: every "body" replaced by "attach_body" ("attach_body_002"
    // of "body_002"); a name that already is an attach body comes back unchanged.
    static std::string AttachBodyName(std::string_view body_name);
    // Slots whose sprites come per body type and whose choice can change the body.
    static bool IsBodyChildren(eParts parts);

    // Picture fitting, done by the look (shell/look/picture_fit.h); kept here in the call form
    // the screens use. The town's picks under a screen point are the world's (WorldPick).
    // Sizes the image to fit its sprite into the box, keeping the sprite's aspect.
    static void SetAutoScaleImage(ui::Image* img, engine::Vec2 size);
    // Sizes the image to the box's height, keeping the sprite's aspect.
    static void SetAutoScaleImageHeight(ui::Image* img, engine::Vec2 size);
    // Shows a wallpaper: "tiled" sprites tile a 2048x1024 area, others show at native size.
    // Returns the image's resulting size; (0, 0) and no change without a sprite.
    static engine::Vec2 SetWallPapertBack(const std::shared_ptr<engine::Sprite>& spr,
                                          ui::Image* img_simple);

    // Maintenance: erases every stored preference (saved avatars and towns included).
    static void CleanUp();
};
