// Name tables of the resource groups, the editor menu and the towns.
#include <array>

#include "avatar/defines/defines.h"
#include "avatar/defines/named_values.h"

namespace {

using defines_detail::NamedValue;
using R = Defines::eResourcePaths;
using M = Defines::eAvatarMenuType;
using W = Defines::eWorldMenuType;

// The 41 sprite groups and the MAX_COUNT marker, which is a row like the others: "MAX_COUNT"
// parses to 41, so a caller that indexes groups with a parsed value must rule it out first. Two
// spellings differ from the slot names, "Eyeback" against "EyeBack" and "HandBag" against
// "Handbag", so a text for one enumeration need not parse as the other. The stated size has to
// match the rows: a larger size compiles and leaves a trailing row of value 0 with an empty name,
// which would make an empty text parse as Body.
constexpr std::array<NamedValue<R>, 42> kResourcePaths{{
    {R::Body, "Body"},
    {R::BodyPattern, "BodyPattern"},
    {R::Head, "Head"},
    {R::HeadPattern, "HeadPattern"},
    {R::Eyeback, "Eyeback"},
    {R::Eye, "Eye"},
    {R::Eyebrow, "Eyebrow"},
    {R::Nose, "Nose"},
    {R::Mouth, "Mouth"},
    {R::Ear, "Ear"},
    {R::Socks, "Socks"},
    {R::Shoes, "Shoes"},
    {R::Pants, "Pants"},
    {R::Shirt, "Shirt"},
    {R::Skirt, "Skirt"},
    {R::Coat, "Coat"},
    {R::Bag, "Bag"},
    {R::BodySet, "BodySet"},
    {R::Hair_Front, "Hair_Front"},
    {R::Hair_Back, "Hair_Back"},
    {R::Hair, "Hair"},
    {R::Face_Forehead, "Face_Forehead"},
    {R::Face_Noesering, "Face_Noesering"},
    {R::Face_Earring, "Face_Earring"},
    {R::Face_Beard, "Face_Beard"},
    {R::Accessory_Wing, "Accessory_Wing"},
    {R::Accessory_Tail, "Accessory_Tail"},
    {R::Accessory_Hair, "Accessory_Hair"},
    {R::Accessory_Cap, "Accessory_Cap"},
    {R::Accessory_Glass, "Accessory_Glass"},
    {R::Accessory_Necklace, "Accessory_Necklace"},
    {R::Accessory_Mask, "Accessory_Mask"},
    {R::Accessory_BackPacks, "Accessory_BackPacks"},
    {R::Glove, "Glove"},
    {R::Skirt_Back, "Skirt_Back"},
    {R::Coat_Back, "Coat_Back"},
    {R::Bodyset_Back, "Bodyset_Back"},
    {R::Attach_Body, "Attach_Body"},
    {R::Tights, "Tights"},
    {R::HandBag, "HandBag"},
    {R::Top, "Top"},
    {R::MAX_COUNT, "MAX_COUNT"},
}};

// Thirty-four rows: None at -1 and the entries 0 to 32. Both lookups search by content, so the
// order of rows does not matter, but a value without a row would turn into an empty name. The
// backpack entry is spelled "Accessory_BagPack" here and "Accessory_BackPacks" among the slots and
// groups, so menu names cannot be passed on as slot names unchecked.
constexpr std::array<NamedValue<M>, 34> kAvatarMenuTypes{{
    {M::None, "None"},
    {M::Skin, "Skin"},
    {M::Body, "Body"},
    {M::BodyPattern, "BodyPattern"},
    {M::Head, "Head"},
    {M::Eye, "Eye"},
    {M::Eyebrow, "Eyebrow"},
    {M::Mouth, "Mouth"},
    {M::Nose, "Nose"},
    {M::Hair, "Hair"},
    {M::Hair_Back, "Hair_Back"},
    {M::Hair_Front, "Hair_Front"},
    {M::Ear, "Ear"},
    {M::HeadPattern, "HeadPattern"},
    {M::Pants, "Pants"},
    {M::Skirt, "Skirt"},
    {M::Shirt, "Shirt"},
    {M::Coat, "Coat"},
    {M::Socks, "Socks"},
    {M::Shoes, "Shoes"},
    {M::Bag, "Bag"},
    {M::Face, "Face"},
    {M::Face_Beard, "Face_Beard"},
    {M::Face_Earring, "Face_Earring"},
    {M::Accessory_Wing, "Accessory_Wing"},
    {M::Accessory_Tail, "Accessory_Tail"},
    {M::Accessory_Hair, "Accessory_Hair"},
    {M::Accessory_Cap, "Accessory_Cap"},
    {M::Accessory_Glass, "Accessory_Glass"},
    {M::Accessory_Necklace, "Accessory_Necklace"},
    {M::Accessory_Mask, "Accessory_Mask"},
    {M::Accessory_BagPack, "Accessory_BagPack"},
    {M::BodySet, "BodySet"},
    {M::Glove, "Glove"},
}};

// "none" is lower case here, unlike "None" in the editor menu, and the match is exact. The digits
// are part of the name: "world_007" gives value 6, while "world_7" gives nothing.
constexpr std::array<NamedValue<W>, 21> kWorldMenuTypes{{
    {W::none, "none"},           {W::world_001, "world_001"}, {W::world_002, "world_002"},
    {W::world_003, "world_003"}, {W::world_004, "world_004"}, {W::world_005, "world_005"},
    {W::world_006, "world_006"}, {W::world_007, "world_007"}, {W::world_008, "world_008"},
    {W::world_009, "world_009"}, {W::world_010, "world_010"}, {W::world_011, "world_011"},
    {W::world_012, "world_012"}, {W::world_013, "world_013"}, {W::world_014, "world_014"},
    {W::world_015, "world_015"}, {W::world_016, "world_016"}, {W::world_017, "world_017"},
    {W::world_018, "world_018"}, {W::world_019, "world_019"}, {W::world_020, "world_020"},
}};

}  // namespace

// The template argument is spelled out because the helper takes a span, and its type cannot be
// deduced from a std::array; naming it lets the array convert. The returned view points at a
// string literal, so it stays valid for the whole run.
std::string_view Defines::ToString(eResourcePaths value) {
    return defines_detail::NameOf<R>(kResourcePaths, value);
}
std::string_view Defines::ToString(eAvatarMenuType value) {
    return defines_detail::NameOf<M>(kAvatarMenuTypes, value);
}
std::string_view Defines::ToString(eWorldMenuType value) {
    return defines_detail::NameOf<W>(kWorldMenuTypes, value);
}

// Reads the same table backwards, so each name that ToString gives for a listed value parses back
// to that value.
std::optional<Defines::eResourcePaths> Defines::ParseResourcePaths(std::string_view name) {
    return defines_detail::ValueOf<R>(kResourcePaths, name);
}
// A text without a row, the empty one included, gives nothing rather than None; None comes back
// only for the text "None".
std::optional<Defines::eAvatarMenuType> Defines::ParseAvatarMenuType(std::string_view name) {
    return defines_detail::ValueOf<M>(kAvatarMenuTypes, name);
}
std::optional<Defines::eWorldMenuType> Defines::ParseWorldMenuType(std::string_view name) {
    return defines_detail::ValueOf<W>(kWorldMenuTypes, name);
}
