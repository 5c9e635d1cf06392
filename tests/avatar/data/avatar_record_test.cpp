// The avatar record: its stored form, its slot fields and its copies.
#include <gtest/gtest.h>

#include <string>

#include "avatar/data/avatar_object_base.h"
#include "kit/json_record.h"

namespace {

using Json = nlohmann::ordered_json;

// The stored member names in their stored order.
const char* const kMembers[] = {
    "sorting",
    "resources",
    "nick_name",
    "body",
    "bodypattern",
    "head",
    "headpattern",
    "eyeback",
    "eye",
    "eyebrow",
    "nose",
    "mouth",
    "ear",
    "socks",
    "shoes",
    "pants",
    "skirt",
    "shirt",
    "coat",
    "bag",
    "bodyset",
    "hair_front",
    "hair_back",
    "hair",
    "face_earring",
    "face_forehead",
    "face_noesering",
    "face_beard",
    "accessory_wing",
    "accessory_tail",
    "accessory_hair",
    "accessory_cap",
    "accessory_glass",
    "accessory_necklace",
    "accessory_mask",
    "accessory_backpack",
    "glove",
    "skirt_back",
    "coat_back",
    "bodyset_back",
    "attach_body",
    "tights",
    "handbag",
    "top",
};

// The record holds each state a text can have: never assigned, assigned empty, and assigned with
// content. Parsing into an ordered_json keeps the members as they stand in the text, so the index
// loop checks their order as well as their names.
TEST(AvatarRecord, StoredFormHasAllMembersInOrderWithMissingTextsNull) {
    AvatarObjectBase record;
    record.sorting = 3;
    record.resources = "res_avatar_001";
    record.nick_name = "";
    record.hair = "hair_001,255/204/0";
    record.top = "";
    const std::string text = Tavokit::ToJsonText(record);
    Json json = Json::parse(text);
    // Asserted, not just expected, because the loop below indexes kMembers with i and a 45th
    // member would read past the end of the array.
    ASSERT_EQ(json.size(), 44u);
    size_t i = 0;
    for (auto it = json.begin(); it != json.end(); ++it, ++i) EXPECT_EQ(it.key(), kMembers[i]);
    for (const char* member : kMembers) {
        const std::string name = member;
        if (name == "sorting") {
            EXPECT_EQ(json[name], 3);
        } else if (name == "resources") {
            EXPECT_EQ(json[name], "res_avatar_001");
        } else if (name == "hair") {
            EXPECT_EQ(json[name], "hair_001,255/204/0");
        } else if (name == "nick_name" || name == "top") {
            EXPECT_EQ(json[name], "") << name;  // cleared, not missing
        } else {
            EXPECT_TRUE(json[name].is_null()) << name;
        }
    }
    // Compact: what the table stores is exactly the serializer's one line.
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix. It ends on body, which was not assigned and so must be written
    // as null instead of being left out.
    EXPECT_EQ(
        text.rfind(R"({"sorting":3,"resources":"res_avatar_001","nick_name":"","body":null,)", 0),
        0u);
}

// One slot of a fresh record is written through its pointer and the stored form then shows which
// member changed. Both directions count: the expected member holds the marker and the other texts
// are still null.
TEST(AvatarRecord, EachSlotIsTheFieldItsNameSays) {
    for (Defines::eParts parts : Defines::AllParts()) {
        AvatarObjectBase record;
        AvatarObjectBase::Text* slot = record.Slot(parts);
        ASSERT_NE(slot, nullptr);
        *slot = "marker";
        Json json = Json::parse(Tavokit::ToJsonText(record));
        const std::string field(Defines::PartsToRecordField(parts));
        for (auto it = json.begin(); it != json.end(); ++it) {
            // The number is written even when nobody set it, so the null check below would fail on
            // it.
            if (it.key() == "sorting") continue;
            if (it.key() == field) {
                EXPECT_EQ(it.value(), "marker") << field;
            } else {
                EXPECT_TRUE(it.value().is_null()) << "writing " << field << " touched " << it.key();
            }
        }
        // The const overload has to hand out the address of the same field, not of a copy.
        const AvatarObjectBase& constant = record;
        EXPECT_EQ(constant.Slot(parts), slot);
    }
    AvatarObjectBase record;
    // A value that names no slot gives null, so callers with an unchecked value must test the
    // pointer before they write through it.
    EXPECT_EQ(record.Slot(Defines::eParts::None), nullptr);
    EXPECT_EQ(record.Slot(static_cast<Defines::eParts>(Defines::PartsCount)), nullptr);
}

// An absent member and a null one both become an unset optional, an empty text becomes a set one,
// and a member the record does not know is passed over without failing the read.
TEST(AvatarRecord, ReadingKeepsMissingNullAndEmptyApart) {
    // As another version may have written it: one slot member absent, one null.
    auto record = Tavokit::FromJsonText<AvatarObjectBase>(
        R"({"sorting":12,"resources":"res_avatar_002","nick_name":"Mo","body":"body_001,1/2/3",)"
        R"("head":null,"hair":"","unknown_member":5})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sorting, 12);
    EXPECT_EQ(record->resources, "res_avatar_002");
    EXPECT_EQ(record->nick_name, "Mo");
    EXPECT_EQ(record->body, "body_001,1/2/3");
    EXPECT_FALSE(record->head.has_value());
    // An unset optional does not equal a set one, so this fails if a cleared slot were read back
    // as a missing one.
    EXPECT_EQ(record->hair, std::optional<std::string>(""));
    EXPECT_FALSE(record->top.has_value());
    // Written again, every member is present.
    EXPECT_EQ(Json::parse(Tavokit::ToJsonText(*record)).size(), 44u);
}

TEST(AvatarRecord, NewRecordIsEmptyAndCopiesAreWhole) {
    AvatarObjectBase fresh;
    EXPECT_EQ(fresh.sorting, 0);
    Json empty = Json::parse(Tavokit::ToJsonText(fresh));
    for (auto it = empty.begin(); it != empty.end(); ++it) {
        if (it.key() != "sorting") {
            EXPECT_TRUE(it.value().is_null()) << it.key();
        }
    }

    AvatarObjectBase source;
    source.sorting = 9;
    source.resources = "res_avatar_003";
    source.nick_name = "Pip";
    // Each slot's text is built from its own part, so a copy that mixed up two fields would change
    // the stored text and fail the comparisons below.
    for (Defines::eParts parts : Defines::AllParts()) {
        *source.Slot(parts) = std::string(Defines::ToString(parts)) + ",1/2/3";
    }
    // Taken before any copying, this text is the yardstick both for the copies and for the source
    // staying unchanged.
    const std::string sourceText = Tavokit::ToJsonText(source);

    AvatarObjectBase copied(source);
    EXPECT_EQ(Tavokit::ToJsonText(copied), sourceText);

    AvatarObjectBase target;
    target.hair = "will be replaced";
    AvatarObjectBase* before = &target;
    target.toClone(source);
    EXPECT_EQ(&target, before);
    EXPECT_EQ(Tavokit::ToJsonText(target), sourceText);
    // Copies do not share: changing one leaves the other alone.
    *copied.Slot(Defines::eParts::Hair) = "other";
    EXPECT_EQ(Tavokit::ToJsonText(source), sourceText);

    target.toClone(target);  // cloning itself leaves it as it was
    EXPECT_EQ(Tavokit::ToJsonText(target), sourceText);
}

}  // namespace
