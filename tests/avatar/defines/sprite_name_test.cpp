// The sprite-name grammar: a name's slot by its first keyword, and the body-type prefix of
// clothing names.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "avatar/defines/defines.h"
#include "platform/core/app.h"

namespace {

using P = Defines::eParts;

// Every test hears the log, so a case can say whether a name was reported.
class NameRules : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and each parameter, so every case starts with
    // its own App and an empty capture. Both members below are already initialised when this body
    // runs.
    NameRules() {
        app.log().SetEnabled(false);  // quiet output; the capture still hears it
        app.log().AddSink(sink, true);
    }
    int ErrorLines() const {
        int n = 0;
        // The comparison adds 1 for an error line and 0 for any other level, so messages of lower
        // levels do not disturb the count.
        for (const auto& line : sink->lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
    engine::App app;
    std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
};

// A sprite name and the slot it must map to. The expected slot is never None in the tables below,
// because the test that uses them also demands that nothing is reported.
struct PartsCase {
    const char* name;
    P expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PartsCase. Without it a failing case would print as raw bytes instead of as a name and a
// slot.
void PrintTo(const PartsCase& c, std::ostream* os) {
    *os << '"' << c.name << "\" -> " << Defines::ToString(c.expected);
}

// Joins the log capture with the parameter interface that TEST_P needs; the suite itself adds no
// state.
class SpriteNameToPartsCases : public NameRules, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(SpriteNameToPartsCases, MapsTheNameToItsSlotWithoutComplaint) {
    EXPECT_EQ(Defines::SpriteNameToParts(GetParam().name), GetParam().expected);
    // The slot alone would not show a name that was mapped correctly but also logged as
    // unsupported, so the error count is checked as well.
    EXPECT_EQ(ErrorLines(), 0);
}

// One plain name per keyword: each keyword reaches its own slot.
INSTANTIATE_TEST_SUITE_P(
    EveryKeyword, SpriteNameToPartsCases,
    ::testing::Values(PartsCase{"face_forehead_001", P::Face_Forehead},
                      PartsCase{"face_earring_001", P::Face_Earring},
                      PartsCase{"face_noesring_001", P::Face_Noesering},
                      PartsCase{"face_beard_001", P::Face_Beard},
                      PartsCase{"accessory_wing_001", P::Accessory_Wing},
                      PartsCase{"accessory_backpack_001", P::Accessory_BackPacks},
                      PartsCase{"accessory_tail_001", P::Accessory_Tail},
                      PartsCase{"accessory_mask_001", P::Accessory_Mask},
                      PartsCase{"accessory_cap_001", P::Accessory_Cap},
                      PartsCase{"accessory_hair_001", P::Accessory_Hair},
                      PartsCase{"accessory_glass_001", P::Accessory_Glass},
                      PartsCase{"accessory_necklace_001", P::Accessory_Necklace},
                      PartsCase{"headpattern_001", P::HeadPattern}, PartsCase{"head_001", P::Head},
                      PartsCase{"hair_front_001", P::Hair_Front},
                      PartsCase{"hair_back_001", P::Hair_Back}, PartsCase{"hair_001", P::Hair},
                      PartsCase{"eyebrow_001", P::Eyebrow}, PartsCase{"eyeback_001", P::EyeBack},
                      PartsCase{"eye_001", P::Eye}, PartsCase{"ear_001", P::Ear},
                      PartsCase{"nose_001", P::Nose}, PartsCase{"mouth_001", P::Mouth},
                      PartsCase{"tights_001", P::Tights}, PartsCase{"pants_001", P::Pants},
                      PartsCase{"shirt_001", P::Shirt}, PartsCase{"shoes_001", P::Shoes},
                      PartsCase{"socks_001", P::Socks}, PartsCase{"skirt_back_001", P::Skirt_Back},
                      PartsCase{"skirt_001", P::Skirt}, PartsCase{"coat_back_001", P::Coat_Back},
                      PartsCase{"coat_001", P::Coat}, PartsCase{"handbag_001", P::Handbag},
                      PartsCase{"bag_001", P::Bag}, PartsCase{"bodypattern_001", P::BodyPattern},
                      PartsCase{"bodyset_back_001", P::Bodyset_Back},
                      PartsCase{"bodyset_001", P::BodySet},
                      PartsCase{"attach_body_001", P::Attach_Body}, PartsCase{"body_001", P::Body},
                      PartsCase{"glove_001", P::Glove}, PartsCase{"top_001", P::Top}));

// Names holding two keywords: the list's order decides, not the position in the name.
INSTANTIATE_TEST_SUITE_P(
    OrderTraps, SpriteNameToPartsCases,
    ::testing::Values(PartsCase{"Hair_Front_002", P::Hair_Front},  // letter case ignored
                      PartsCase{"HAIR_FRONT_002", P::Hair_Front},
                      PartsCase{"accessory_hair_001", P::Accessory_Hair},  // not Hair
                      PartsCase{"face_earring_003", P::Face_Earring},      // not Ear
                      PartsCase{"face_beard_002", P::Face_Beard},          // contains "ear"
                      PartsCase{"face_forehead_001_head", P::Face_Forehead},
                      PartsCase{"eyebrow_001", P::Eyebrow},  // not Eye
                      PartsCase{"EyeBack_001", P::EyeBack},
                      PartsCase{"body_001_skirt_back_002", P::Skirt_Back},
                      PartsCase{"body_001_bodyset_004", P::BodySet},
                      PartsCase{"body_001_bodyset_back_004", P::Bodyset_Back},
                      PartsCase{"body_001_pants_002", P::Pants},  // clothing before "body"
                      PartsCase{"body_002_top_001", P::Body},     // "top" comes after "body"
                      PartsCase{"body_002_glove_001", P::Body},   // "glove" likewise
                      PartsCase{"attach_body_002", P::Attach_Body}, PartsCase{"body_002", P::Body},
                      PartsCase{"handbag_body_001", P::Handbag},  // not Bag, not Body
                      PartsCase{"accessory_backpack_bag", P::Accessory_BackPacks},
                      PartsCase{"shirt_with_head", P::Head},  // head is tested before shirt
                      PartsCase{"bodypattern_002", P::BodyPattern}));

// The match is on exact letters: "noesering" has an extra "e" compared with "noesring", and its
// "noes" is not "nose" either, so neither keyword is found and the name falls through to the
// error. Anyone who builds a sprite name from the slot's own name runs into this.
TEST_F(NameRules, TheSlotsOwnSpellingOfTheNoseRingIsNotAKeyword) {
    // The art spells it "noesring"; "noesering" (as the slot is named) contains no keyword.
    EXPECT_EQ(Defines::SpriteNameToParts("face_noesering_001"), P::None);
    // The count must hold before the first line is read, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(sink->lines()[0].text, "Not Support ConvertToParts to face_noesering_001");
}

// An empty name returns None before anything is logged, so a slot with nothing in it does not fill
// the log. For "XyZ" the message carries "xyz", which shows that the report uses the lower-cased
// copy made for the search and not the caller's spelling.
TEST_F(NameRules, AnUnknownNameIsReportedOnceLowerCasedAndAnEmptyOneNotAtAll) {
    EXPECT_EQ(Defines::SpriteNameToParts(""), P::None);
    EXPECT_TRUE(sink->lines().empty());
    EXPECT_EQ(Defines::SpriteNameToParts("XyZ"), P::None);
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(sink->lines()[0].text, "Not Support ConvertToParts to xyz");
}

// An input name and the text expected back, shared by the three suites of string conversions
// below.
struct TextCase {
    const char* input;
    const char* expected;
};

// The quotes keep an empty input or result visible in a failure message.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.input << "\" -> \"" << c.expected << '"';
}

class SpriteToBodyNameCases : public NameRules, public ::testing::WithParamInterface<TextCase> {};

// The name is split at the underscores, and its first two fields are the answer when the first is
// "body": "body_010_coat_back_002" gives "body_010". With any other first field, or with a single
// field, the result is empty. Errors are not counted here, because the table includes a name
// without a slot.
TEST_P(SpriteToBodyNameCases, ReadsTheBodyTypeFromTheFirstTwoFields) {
    EXPECT_EQ(Defines::SpriteToBodyName(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpriteToBodyNameCases,
    ::testing::Values(TextCase{"body_002_pants_001", "body_002"}, TextCase{"body_003", "body_003"},
                      TextCase{"body_001", "body_001"},
                      TextCase{"body_010_coat_back_002", "body_010"}, TextCase{"pants_001", ""},
                      TextCase{"Body_001_pants_001", ""},  // the first field is case-sensitive
                      TextCase{"attach_body_002", ""},     // "body" must be the first field
                      TextCase{"body", ""},                // one field only
                      TextCase{"zz_001", ""},              // no slot at all
                      TextCase{"", ""}));

class RemoveToBodyNameCases : public NameRules, public ::testing::WithParamInterface<TextCase> {};

// The slot found from the whole name decides whether the prefix goes. "body_002_pants_001" maps to
// Pants and loses two fields, while "body_002_glove_001" maps to Body, as "body" is tested before
// "glove", and so keeps its prefix. The back layers lose theirs too, although IsBodyChildren is
// false for them, so that function cannot serve as the condition here.
TEST_P(RemoveToBodyNameCases, DropsTheBodyPrefixOfClothingOnly) {
    EXPECT_EQ(Defines::RemoveToBodyName(GetParam().input), GetParam().expected);
}

// "body_coat" shows that the second field is dropped without a check that it is a number: the name
// maps to Coat, both fields go, and an empty string is left.
INSTANTIATE_TEST_SUITE_P(
    Names, RemoveToBodyNameCases,
    ::testing::Values(TextCase{"body_002_pants_001", "pants_001"},
                      TextCase{"body_001_coat_back_002", "coat_back_002"},
                      TextCase{"body_001_bodyset_back_004_b", "bodyset_back_004_b"},
                      TextCase{"body_001", "body_001"},  // a Body name is left alone
                      TextCase{"body_002_glove_001", "body_002_glove_001"},  // maps to Body
                      TextCase{"coat_002", "coat_002"},                      // no prefix
                      TextCase{"Body_001_coat_002", "Body_001_coat_002"},    // case-sensitive
                      TextCase{"body_coat", ""},  // exactly two fields: nothing left
                      TextCase{"zz_001", "zz_001"}, TextCase{"", ""}));

class AttachBodyNameCases : public NameRules, public ::testing::WithParamInterface<TextCase> {};

// A name that already holds "attach_body" has to come back unchanged; plain replacement would turn
// "attach_body_002" into "attach_attach_body_002". Names without "body" pass through as they are.
TEST_P(AttachBodyNameCases, ReplacesEveryBodyWithAttachBody) {
    EXPECT_EQ(Defines::AttachBodyName(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AttachBodyNameCases,
    ::testing::Values(TextCase{"body_002", "attach_body_002"},
                      TextCase{"body_body", "attach_body_attach_body"},  // every one of them
                      TextCase{"attach_body_002", "attach_body_002"},    // already attached
                      TextCase{"pants_001", "pants_001"}, TextCase{"", ""}));

TEST(BodyChildren, AreExactlyTheClothingSlotsDrawnPerBodyType) {
    // This list is written out by hand, apart from the code under test, so adding or removing a
    // per-body slot must be repeated here and in the count of 7 below.
    const std::vector<P> children{P::Pants,   P::Skirt,  P::Shirt, P::Coat,
                                  P::BodySet, P::Tights, P::Top};
    int found = 0;
    // Going through the whole catalogue also tests the slots that must answer false, not just the
    // seven that answer true.
    for (P parts : Defines::AllParts()) {
        bool expected = std::find(children.begin(), children.end(), parts) != children.end();
        EXPECT_EQ(Defines::IsBodyChildren(parts), expected) << Defines::ToString(parts);
        found += expected;
    }
    // The loop sees only what AllParts returns. If a clothing slot were absent from that list,
    // each comparison would still pass, and only this count would show the gap.
    EXPECT_EQ(found, 7);
    // Back layers of per-body clothing are not body children themselves.
    EXPECT_FALSE(Defines::IsBodyChildren(P::Skirt_Back));
    // BodySet is a body child but its back layer is not, just as with Skirt and Skirt_Back.
    EXPECT_FALSE(Defines::IsBodyChildren(P::Bodyset_Back));
    EXPECT_FALSE(Defines::IsBodyChildren(P::None));
    // 41 is one past Top, the last slot, and -2 is one below None; numbers outside the enum must
    // answer false as well.
    EXPECT_FALSE(Defines::IsBodyChildren(static_cast<P>(41)));
    EXPECT_FALSE(Defines::IsBodyChildren(static_cast<P>(-2)));
}

}  // namespace
