/*
 * Gathers the parts of one numbered avatar and then writes the files that describe them. Sprites
 * and thumbnails are emitted as soon as they are added, while their paths pile up per group;
 * purchase rows and settings are only held in memory. finish() turns all of that into the purchase
 * table, the set asset and the drawing order, so it has to come last: a part added later would be
 * emitted but listed in none of the three.
 */
#include "tools/assetgen/avatar_set.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "tools/assetgen/emitter.h"

namespace assetgen::avatar {

std::string number3(int n) {
    char text[16];  // room for any int
    // Pads to at least three digits and never cuts: 7 gives "007", 1234 stays "1234".
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

AvatarSet::AvatarSet(Emitter& out, int type) : out_(out), type_(type) {}

std::string AvatarSet::resourceName() const {
    return "res_avatar_" + number3(type_);
}

void AvatarSet::add(Group group, const std::string& name, const Paint& paint, Cut cut) {
    const std::string path = "avatar/" + number3(type_) + "/" + name;
    emitPart(out_, path, paint, cut);
    // The path kept is the very one just emitted, and the order of calls becomes the order of
    // sprites in the set file.
    sprites_[static_cast<size_t>(group)].push_back(path);
}

void AvatarSet::item(Group group, const std::string& name, const Paint& paint, Rgb tint,
                     std::vector<ThumbLayer> thumb, Cut cut) {
    add(group, name, paint, cut);
    // thumb came by value, so the fallback layer goes into this call's own copy. When the caller
    // passes layers, tint is not used.
    if (thumb.empty()) thumb.push_back({paint, tint});
    const std::string path = "avatar/" + number3(type_) + "/thumb/thumb_" + name;
    emitThumbnail(out_, path, thumb);
    // An item adds one entry to both lists, so index i names the same part in each. A layer() call
    // in the same group adds a sprite alone and shifts that pairing.
    thumbs_[static_cast<size_t>(group)].push_back(path);
}

void AvatarSet::layer(Group group, const std::string& name, const Paint& paint, Cut cut) {
    add(group, name, paint, cut);
}

void AvatarSet::purchase(const std::string& key, int videoType, int countFree) {
    // Assigning a repeated key would silently replace the first row, so it throws instead.
    if (purchase_.contains(key)) throw std::runtime_error("purchase row made twice: " + key);
    purchase_[key] = {{"video_type", videoType}, {"count_free", countFree}};
}

void AvatarSet::finish() {
    const std::string table = "tables/" + resourceName() + "_purchase";
    out_.jsonText(table, purchase_);
    nlohmann::ordered_json set;
    set["type"] = "AvatarResources";
    set["m_txt_purchase_items"] = table;
    // Settings go in after the two fixed keys, so one with the same name would replace the fixed
    // value; m_spriteParts is assigned later and wins over such a setting.
    for (const auto& [key, value] : settings_.items()) set[key] = value;
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sprites_.size(); ++i) {
        if (sprites_[i].empty()) {
            // Groups are told apart by position, so an empty one holds its place with null.
            // Skipping an empty Socks would move Shoes into its slot.
            groups.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json group;
        group["m_sprits"] = sprites_[i];
        group["m_thumbnails"] = thumbs_[i];
        groups.push_back(group);
    }
    set["m_spriteParts"] = groups;
    out_.asset(resourceName(), set);

    // The avatar template's layers, back to front: its parts packed in this order share atlas
    // pages in runs, so a whole dressed avatar is drawn in one or two calls.
    static constexpr Group kBackToFront[] = {Group::Accessory_Wing,
                                             Group::Accessory_Tail,
                                             Group::Accessory_BackPacks,
                                             Group::Bodyset_Back,
                                             Group::Coat_Back,
                                             Group::Skirt_Back,
                                             Group::Hair_Back,
                                             Group::Ear,
                                             Group::Body,
                                             Group::BodyPattern,
                                             Group::Tights,
                                             Group::Socks,
                                             Group::Shoes,
                                             Group::Pants,
                                             Group::Skirt,
                                             Group::Shirt,
                                             Group::Top,
                                             Group::Coat,
                                             Group::BodySet,
                                             Group::Bag,
                                             Group::Attach_Body,
                                             Group::Glove,
                                             Group::Accessory_Necklace,
                                             Group::Head,
                                             Group::HeadPattern,
                                             Group::Face_Forehead,
                                             Group::Eyeback,
                                             Group::Eye,
                                             Group::Eyebrow,
                                             Group::Nose,
                                             Group::Mouth,
                                             Group::Face_Beard,
                                             Group::Face_Noesering,
                                             Group::Face_Earring,
                                             Group::Hair,
                                             Group::Hair_Front,
                                             Group::Accessory_Hair,
                                             Group::Accessory_Cap,
                                             Group::HandBag,
                                             Group::Accessory_Glass,
                                             Group::Accessory_Mask};
    // Compares counts only: a Group added without a row above stops the build, but a group listed
    // twice in place of another does not.
    static_assert(std::size(kBackToFront) == static_cast<size_t>(Group::Count));
    std::vector<std::string> order;
    for (Group g : kBackToFront) {
        const auto& parts = sprites_[static_cast<size_t>(g)];
        order.insert(order.end(), parts.begin(), parts.end());
    }
    out_.drawingOrder(resourceName(), std::move(order));
}

}  // namespace assetgen::avatar
