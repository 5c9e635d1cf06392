#pragma once
// Collects one avatar resource set while its family draws it: every sprite in its group, the
// menu pictures, the colours and switches, the purchase table; `finish` writes the set file
// (res_avatar_NNN.asset.json) and its table in the format avatar/data/avatar_resources.h reads.
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/assetgen/avatar_canvas.h"

namespace assetgen::avatar {

// The sprite groups of a set file, in the file's order (the avatar model's resource paths).
// The content test checks every sprite against the slot its name maps to, so a group listed
// in the wrong place here cannot ship.
enum class Group {
    Body,
    BodyPattern,
    Head,
    HeadPattern,
    Eyeback,
    Eye,
    Eyebrow,
    Nose,
    Mouth,
    Ear,
    Socks,
    Shoes,
    Pants,
    Shirt,
    Skirt,
    Coat,
    Bag,
    BodySet,
    Hair_Front,
    Hair_Back,
    Hair,
    Face_Forehead,
    Face_Noesering,
    Face_Earring,
    Face_Beard,
    Accessory_Wing,
    Accessory_Tail,
    Accessory_Hair,
    Accessory_Cap,
    Accessory_Glass,
    Accessory_Necklace,
    Accessory_Mask,
    Accessory_BackPacks,
    Glove,
    Skirt_Back,
    Coat_Back,
    Bodyset_Back,
    Attach_Body,
    Tights,
    HandBag,
    Top,
    Count,
};

// "001", "002": the number in the item names.
std::string number3(int n);

class AvatarSet {
public:
    AvatarSet(Emitter& out, int type);

    std::string resourceName() const;

    // A menu item: the sprite, and a menu picture of `thumb` (the part itself when empty).
    void item(Group group, const std::string& name, const Paint& paint, Rgb tint,
              std::vector<ThumbLayer> thumb = {}, Cut cut = Cut::Tight);
    // A sprite no menu lists (back layers, attach bodies): no menu picture of its own.
    void layer(Group group, const std::string& name, const Paint& paint, Cut cut = Cut::Tight);

    // The switches and default colours, as the set file names them.
    nlohmann::ordered_json& settings() { return settings_; }
    // A purchase row for a sprite name (without body prefix) or a slot name.
    void purchase(const std::string& key, int videoType, int countFree = 0);

    void finish();

private:
    void add(Group group, const std::string& name, const Paint& paint, Cut cut);

    Emitter& out_;
    int type_;
    nlohmann::ordered_json settings_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json purchase_ = nlohmann::ordered_json::object();
    std::array<std::vector<std::string>, static_cast<size_t>(Group::Count)> sprites_;
    std::array<std::vector<std::string>, static_cast<size_t>(Group::Count)> thumbs_;
};

}  // namespace assetgen::avatar
