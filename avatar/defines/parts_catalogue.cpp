// The part slots as one table: name, avatar record field, body-child flag and resource group.
#include <algorithm>
#include <array>
#include <optional>

#include "avatar/defines/defines.h"

namespace {

using P = Defines::eParts;
using R = Defines::eResourcePaths;

// One slot with everything the lookups below answer about it, so a new slot needs a single row
// here besides its enumerator and the raised PartsCount.
struct PartsRow {
    P parts;
    std::string_view name;
    // The lower-cased name in each row but one: Accessory_BackPacks is stored as
    // "accessory_backpack", without the s, so the field cannot be derived from the name.
    std::string_view field;  // in the avatar record
    bool bodyChild;
    // Each group appears in exactly one row, which is what makes the way back from group to slot
    // unambiguous.
    R resource;
};

// In value order, so a slot's row is at its value.
constexpr std::array<PartsRow, Defines::PartsCount> kParts{{
    {P::Body, "Body", "body", false, R::Body},
    {P::BodyPattern, "BodyPattern", "bodypattern", false, R::BodyPattern},
    {P::Head, "Head", "head", false, R::Head},
    {P::HeadPattern, "HeadPattern", "headpattern", false, R::HeadPattern},
    {P::EyeBack, "EyeBack", "eyeback", false, R::Eyeback},
    {P::Eye, "Eye", "eye", false, R::Eye},
    {P::Eyebrow, "Eyebrow", "eyebrow", false, R::Eyebrow},
    {P::Nose, "Nose", "nose", false, R::Nose},
    {P::Mouth, "Mouth", "mouth", false, R::Mouth},
    {P::Ear, "Ear", "ear", false, R::Ear},
    {P::Socks, "Socks", "socks", false, R::Socks},
    {P::Shoes, "Shoes", "shoes", false, R::Shoes},
    {P::Pants, "Pants", "pants", true, R::Pants},
    {P::Skirt, "Skirt", "skirt", true, R::Skirt},
    {P::Shirt, "Shirt", "shirt", true, R::Shirt},
    {P::Coat, "Coat", "coat", true, R::Coat},
    {P::Bag, "Bag", "bag", false, R::Bag},
    {P::BodySet, "BodySet", "bodyset", true, R::BodySet},
    {P::Hair_Front, "Hair_Front", "hair_front", false, R::Hair_Front},
    {P::Hair_Back, "Hair_Back", "hair_back", false, R::Hair_Back},
    {P::Hair, "Hair", "hair", false, R::Hair},
    {P::Accessory_Wing, "Accessory_Wing", "accessory_wing", false, R::Accessory_Wing},
    {P::Accessory_Tail, "Accessory_Tail", "accessory_tail", false, R::Accessory_Tail},
    {P::Face_Forehead, "Face_Forehead", "face_forehead", false, R::Face_Forehead},
    {P::Face_Noesering, "Face_Noesering", "face_noesering", false, R::Face_Noesering},
    {P::Face_Beard, "Face_Beard", "face_beard", false, R::Face_Beard},
    {P::Accessory_Cap, "Accessory_Cap", "accessory_cap", false, R::Accessory_Cap},
    {P::Face_Earring, "Face_Earring", "face_earring", false, R::Face_Earring},
    {P::Accessory_Glass, "Accessory_Glass", "accessory_glass", false, R::Accessory_Glass},
    {P::Accessory_Hair, "Accessory_Hair", "accessory_hair", false, R::Accessory_Hair},
    {P::Accessory_Mask, "Accessory_Mask", "accessory_mask", false, R::Accessory_Mask},
    {P::Accessory_Necklace, "Accessory_Necklace", "accessory_necklace", false,
     R::Accessory_Necklace},
    {P::Accessory_BackPacks, "Accessory_BackPacks", "accessory_backpack", false,
     R::Accessory_BackPacks},
    {P::Glove, "Glove", "glove", false, R::Glove},
    {P::Skirt_Back, "Skirt_Back", "skirt_back", false, R::Skirt_Back},
    {P::Coat_Back, "Coat_Back", "coat_back", false, R::Coat_Back},
    {P::Bodyset_Back, "Bodyset_Back", "bodyset_back", false, R::Bodyset_Back},
    {P::Attach_Body, "Attach_Body", "attach_body", false, R::Attach_Body},
    {P::Tights, "Tights", "tights", true, R::Tights},
    {P::Handbag, "Handbag", "handbag", false, R::HandBag},
    {P::Top, "Top", "top", true, R::Top},
}};

// Compares each row's slot with its index at compile time. It also catches a forgotten row: the
// array would be filled up with a row whose slot is 0, and 0 does not equal the last index, 40.
constexpr bool RowsSitAtTheirValues() {
    for (size_t i = 0; i < kParts.size(); ++i) {
        if (static_cast<size_t>(kParts[i].parts) != i) return false;
    }
    return true;
}
// RowOf indexes by slot value without looking at the row's own slot, so a swapped pair would
// silently answer for the wrong slot; this stops the build instead.
static_assert(RowsSitAtTheirValues(), "the parts table must be in value order");

// Copies the slot column out of the table, so the list of slots follows the rows and needs no
// upkeep of its own.
constexpr std::array<P, Defines::PartsCount> MakeAllParts() {
    std::array<P, Defines::PartsCount> all{};
    for (size_t i = 0; i < kParts.size(); ++i) all[i] = kParts[i].parts;
    return all;
}
// Lives as long as the program, which AllParts relies on when it hands out a span over it.
constexpr std::array<P, Defines::PartsCount> kAllParts = MakeAllParts();

// The row of a slot, or null for None (-1) and values past the last slot. The lookups by slot go
// through here and turn null into their own empty answer.
const PartsRow* RowOf(P parts) {
    auto i = static_cast<std::int32_t>(parts);
    // The range is checked while the number is still signed; the cast to size_t would turn -1 into
    // a huge index.
    if (i < 0 || i >= Defines::PartsCount) return nullptr;
    return &kParts[static_cast<size_t>(i)];
}

}  // namespace

// None has a name but no row, so it is answered before the table is asked.
std::string_view Defines::ToString(eParts value) {
    if (value == eParts::None) return "None";
    const PartsRow* row = RowOf(value);
    return row ? row->name : std::string_view{};
}

// Matches the name column, not the record field: "Pants" gives the slot and "pants" gives nothing.
std::optional<Defines::eParts> Defines::ParseParts(std::string_view name) {
    if (name == "None") return eParts::None;
    for (const auto& row : kParts) {
        if (row.name == name) return row.parts;
    }
    return std::nullopt;
}

std::span<const Defines::eParts> Defines::AllParts() {
    return kAllParts;
}

// None gives an empty field here, although ToString has a name for it, so a caller must be ready
// for an empty key.
std::string_view Defines::PartsToRecordField(eParts parts) {
    const PartsRow* row = RowOf(parts);
    return row ? row->field : std::string_view{};
}

// Goes through the row because the numbers differ: Skirt is slot 13 but group 14, Shirt is slot 14
// but group 13, and a cast would exchange them.
std::optional<Defines::eResourcePaths> Defines::PartsToResourcePaths(eParts parts) {
    const PartsRow* row = RowOf(parts);
    if (!row) return std::nullopt;
    return row->resource;
}

// Searches the rows, since they are ordered by slot and not by group: group 23, Face_Earring, is
// found at slot 27. MAX_COUNT stands in no row and so ends in the empty result.
std::optional<Defines::eParts> Defines::ResourcePathsToParts(eResourcePaths path) {
    auto it = std::find_if(kParts.begin(), kParts.end(),
                           [&](const PartsRow& row) { return row.resource == path; });
    if (it == kParts.end()) return std::nullopt;
    return it->parts;
}

// True for Pants, Skirt, Shirt, Coat, BodySet, Tights and Top. The back pieces, such as
// Skirt_Back, are not flagged, and None gives false because it has no row.
bool Defines::IsBodyChildren(eParts parts) {
    const PartsRow* row = RowOf(parts);
    return row && row->bodyChild;
}
