// Enumerator names read and written as text, and the part slot catalogue's columns.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "avatar/defines/defines.h"

namespace {

using P = Defines::eParts;
using R = Defines::eResourcePaths;
using M = Defines::eAvatarMenuType;
using W = Defines::eWorldMenuType;

// Every value in [first, last] has a distinct name that parses back to it, and the values just
// outside have none.
template <class E, class Parse>
void ExpectRoundTrip(int first, int last, Parse parse) {
    // A set drops repeats, so two values that share a name leave it smaller than the range.
    std::set<std::string> names;
    // The loop counts in int and casts, since an enum class has no increment; this needs the
    // enumerators to run from first to last without a gap.
    for (int v = first; v <= last; ++v) {
        auto value = static_cast<E>(v);
        std::string_view name = Defines::ToString(value);
        EXPECT_FALSE(name.empty()) << "value " << v;
        // The parsers return an optional, and an empty one never equals a value, so a name that
        // does not parse fails here without being dereferenced.
        EXPECT_EQ(parse(name), value) << name;
        names.insert(std::string(name));
    }
    // Both ends belong to the range, hence the + 1: the slots run from -1 to 40, which makes 40 -
    // (-1) + 1 = 42 names.
    EXPECT_EQ(names.size(), static_cast<size_t>(last - first + 1)) << "names repeat";
    EXPECT_EQ(Defines::ToString(static_cast<E>(first - 1)), "");
    EXPECT_EQ(Defines::ToString(static_cast<E>(last + 1)), "");
}

// Three of the enums start at -1, their "none" value. The resource groups start at 0 and have no
// such value, so there -1 must give an empty name; their range ends at 41 because MAX_COUNT has a
// name that parses too.
TEST(EnumNames, EveryValueRoundTripsThroughItsName) {
    ExpectRoundTrip<P>(-1, 40, Defines::ParseParts);
    ExpectRoundTrip<R>(0, 41, Defines::ParseResourcePaths);
    ExpectRoundTrip<M>(-1, 32, Defines::ParseAvatarMenuType);
    ExpectRoundTrip<W>(-1, 19, Defines::ParseWorldMenuType);
}

// The value is a plain int so that one struct serves three enums; each loop below casts it to its
// own.
struct NameCase {
    std::string_view name;
    int value;
};

// The spellings that are stored or shown as text, irregular ones included.
TEST(EnumNames, KeepTheGivenSpellings) {
    for (auto [name, value] :
         {NameCase{"None", -1}, NameCase{"EyeBack", 4}, NameCase{"Face_Noesering", 24},
          NameCase{"Accessory_BackPacks", 32}, NameCase{"Bodyset_Back", 36},
          NameCase{"Handbag", 39}, NameCase{"Top", 40}}) {
        EXPECT_EQ(Defines::ToString(static_cast<P>(value)), name);
    }
    // Slots and groups may share a number and still differ in spelling: 4 is "EyeBack" as a slot
    // but "Eyeback" as a group, and 39 is "Handbag" against "HandBag". Making the two tables agree
    // would break whatever text was written with the old spelling.
    for (auto [name, value] :
         {NameCase{"Eyeback", 4}, NameCase{"Shirt", 13}, NameCase{"Skirt", 14},
          NameCase{"Face_Earring", 23}, NameCase{"HandBag", 39}, NameCase{"MAX_COUNT", 41}}) {
        EXPECT_EQ(Defines::ToString(static_cast<R>(value)), name);
    }
    for (auto [name, value] :
         {NameCase{"None", -1}, NameCase{"Skin", 0}, NameCase{"Hair", 8}, NameCase{"Face", 20},
          NameCase{"Accessory_BagPack", 30}, NameCase{"Glove", 32}}) {
        EXPECT_EQ(Defines::ToString(static_cast<M>(value)), name);
    }
    // A town's name is its number, three digits, and its value the number less one.
    EXPECT_EQ(Defines::ToString(W::none), "none");
    // Town 1 has value 0 and the name "world_001"; town 20 has value 19 and the name "world_020".
    for (int town = 1; town <= 20; ++town) {
        char expected[24];  // room for any int, so the compiler sees nothing cut
        std::snprintf(expected, sizeof expected, "world_%03d", town);
        EXPECT_EQ(Defines::ToString(static_cast<W>(town - 1)), expected);
    }
}

// Each wrong text is near a real name: another letter case, a trailing space or a missing letter.
// A parser that trimmed its input or ignored case would accept some of them.
TEST(EnumNames, ParsingIsExactAndCaseSensitive) {
    for (std::string_view wrong : {"", "eyeback", "EYEBACK", "Eyeback ", "Face_Noesring"}) {
        EXPECT_EQ(Defines::ParseParts(wrong), std::nullopt) << '"' << wrong << '"';
    }
    // "EyeBack" and "Handbag" are valid slot names, so these two lines show that a slot's name
    // cannot stand in for its group's.
    EXPECT_EQ(Defines::ParseResourcePaths("EyeBack"), std::nullopt);
    EXPECT_EQ(Defines::ParseResourcePaths("Handbag"), std::nullopt);
    EXPECT_EQ(Defines::ParseAvatarMenuType("Accessory_BackPacks"), std::nullopt);
    // "world_21" lacks the third digit, while "world_021" is well formed but one past the last
    // town.
    EXPECT_EQ(Defines::ParseWorldMenuType("world_21"), std::nullopt);
    EXPECT_EQ(Defines::ParseWorldMenuType("world_021"), std::nullopt);
    EXPECT_EQ(Defines::ParseWorldMenuType("None"), std::nullopt);
    EXPECT_EQ(Defines::ParseWorldMenuType("World_001"), std::nullopt);
}

// One row ties a slot to its record field and its resource group; the test reads the group link in
// both directions.
struct SlotCase {
    P parts;
    std::string_view field;
    R resource;
};

// The slots whose record field or resource group is not simply the slot's own name.
TEST(PartsCatalogue, MapsSlotsToRecordFieldsAndResourceGroups) {
    for (auto [parts, field, resource] : {
             SlotCase{P::Body, "body", R::Body},
             SlotCase{P::EyeBack, "eyeback", R::Eyeback},
             SlotCase{P::Skirt, "skirt", R::Skirt},  // 13 in the slots, 14 in the groups
             SlotCase{P::Shirt, "shirt", R::Shirt},  // 14 in the slots, 13 in the groups
             SlotCase{P::Accessory_Wing, "accessory_wing", R::Accessory_Wing},
             SlotCase{P::Face_Forehead, "face_forehead", R::Face_Forehead},
             SlotCase{P::Face_Noesering, "face_noesering", R::Face_Noesering},
             SlotCase{P::Face_Beard, "face_beard", R::Face_Beard},
             SlotCase{P::Accessory_Cap, "accessory_cap", R::Accessory_Cap},
             SlotCase{P::Face_Earring, "face_earring", R::Face_Earring},
             SlotCase{P::Accessory_Hair, "accessory_hair", R::Accessory_Hair},
             SlotCase{P::Accessory_Mask, "accessory_mask", R::Accessory_Mask},
             SlotCase{P::Accessory_Necklace, "accessory_necklace", R::Accessory_Necklace},
             SlotCase{P::Accessory_BackPacks, "accessory_backpack", R::Accessory_BackPacks},
             SlotCase{P::Bodyset_Back, "bodyset_back", R::Bodyset_Back},
             SlotCase{P::Handbag, "handbag", R::HandBag},
             SlotCase{P::Top, "top", R::Top},
         }) {
        EXPECT_EQ(Defines::PartsToRecordField(parts), field) << Defines::ToString(parts);
        EXPECT_EQ(Defines::PartsToResourcePaths(parts), resource) << Defines::ToString(parts);
        EXPECT_EQ(Defines::ResourcePathsToParts(resource), parts) << Defines::ToString(parts);
    }
    EXPECT_EQ(Defines::PartsToRecordField(P::None), "");
    // The two conversions answer nullopt where there is no partner: None has no group, and
    // MAX_COUNT is a count with no slot behind it.
    EXPECT_EQ(Defines::PartsToResourcePaths(P::None), std::nullopt);
    EXPECT_EQ(Defines::ResourcePathsToParts(R::MAX_COUNT), std::nullopt);
}

TEST(PartsCatalogue, ListsEachSlotOnceInValueOrderWithAGroupAndAFieldOfItsOwn) {
    auto all = Defines::AllParts();
    ASSERT_EQ(all.size(), 41u);
    std::set<std::string_view> fields;
    std::set<R> groups;
    for (size_t i = 0; i < all.size(); ++i) {
        // Position and value must agree, so slot 0 comes first, slot 40 last, and None, being -1,
        // is not in the list.
        EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i));
        fields.insert(Defines::PartsToRecordField(all[i]));
        auto group = Defines::PartsToResourcePaths(all[i]);
        // This must stop the test on failure, because the group is dereferenced just below.
        ASSERT_TRUE(group.has_value());
        groups.insert(*group);
        EXPECT_EQ(Defines::ResourcePathsToParts(*group), all[i]);
    }
    // 41 slots went into each set, so a size of 41 means that no two slots share a field or a
    // group. A shared record field would let one slot overwrite the other's saved choice.
    EXPECT_EQ(fields.size(), 41u);
    EXPECT_EQ(groups.size(), 41u);
    EXPECT_EQ(groups.count(R::MAX_COUNT), 0u);
}

// A new avatar wears these; each must be a name of its own slot.
TEST(BasicNames, BelongToTheirOwnSlots) {
    EXPECT_EQ(Defines::SpriteNameToParts(Defines::BasicBodyName()), P::Body);
    EXPECT_EQ(Defines::SpriteNameToParts(Defines::BasicHeadName()), P::Head);
    EXPECT_EQ(Defines::SpriteNameToParts(Defines::BasicEyeName()), P::Eye);
    EXPECT_EQ(Defines::SpriteNameToParts(Defines::BasicHairName()), P::Hair);
    EXPECT_EQ(Defines::SpriteNameToParts(Defines::BasicMouthName()), P::Mouth);
}

}  // namespace
