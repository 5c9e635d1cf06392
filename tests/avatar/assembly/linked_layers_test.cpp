// Back layers follow what their front layers show, in white, and are recorded like any slot.
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

// Changes a front slot through ChangeParts and reads the paired back slot, which the tests do not
// set themselves. One table puts fronts on, a second takes them off again, and a separate test
// covers the eye, which treats a missing sprite differently from the skirt. The last test checks
// the rule behind the pairs directly: LinkedBackParts names the back slot and LinkedBackName turns
// the front's sprite name into the back's.
struct LinkCase {
    const char* label;
    eParts front;
    const char* value;
    eParts back;
    const char* backShown;
    const char* backRecorded;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.label;
}

class LinkedLayerTest : public AvatarFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedLayerTest, BackLayerFollowsTheFront) {
    const LinkCase& c = GetParam();
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);

    // Only the front is set, so what the back slot shows and records below must have been derived
    // from it.
    avatar->ChangeParts(res.get(), c.front, std::string(c.value));

    EXPECT_EQ(Shown(avatar, c.back), c.backShown);
    EXPECT_EQ(Recorded(avatar, c.back), c.backRecorded);
    // The front's colour is not passed on: back layers stay white.
    EXPECT_EQ(avatar->GetPivotParts(c.back)->GetColor(), engine::Color::white);
}

// For "body_001_skirt_003,200/0/0" the colour is left aside and the name becomes
// body_001_skirt_back_003, recorded with 255/255/255. A front value without a colour would give
// the same back record.
INSTANTIATE_TEST_SUITE_P(
    Values, LinkedLayerTest,
    ::testing::Values(LinkCase{"Eye", eParts::Eye, "eye_004,0/0/255", eParts::EyeBack,
                               "eyeback_004", "eyeback_004,255/255/255"},
                      // Clearing the eye shows eye_001, so its white is eyeback_001.
                      LinkCase{"ClearedEye", eParts::Eye, "", eParts::EyeBack, "eyeback_001",
                               "eyeback_001,255/255/255"},
                      LinkCase{"Skirt", eParts::Skirt, "body_001_skirt_003,200/0/0",
                               eParts::Skirt_Back, "body_001_skirt_back_003",
                               "body_001_skirt_back_003,255/255/255"},
                      LinkCase{"Coat", eParts::Coat, "body_001_coat_001,0/200/0", eParts::Coat_Back,
                               "body_001_coat_back_001", "body_001_coat_back_001,255/255/255"},
                      LinkCase{"BodySet", eParts::BodySet, "body_001_bodyset_001,9/9/9",
                               eParts::Bodyset_Back, "body_001_bodyset_back_001",
                               "body_001_bodyset_back_001,255/255/255"},
                      // The back name comes from the front's shown sprite, which is none here.
                      LinkCase{"SkirtWithoutSprite", eParts::Skirt, "body_001_skirt_404",
                               eParts::Skirt_Back, "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// Fronts that can be emptied. The eye has no row here because clearing it falls back to eye_001,
// which brings its own back layer, eyeback_001.
struct TakeOffCase {
    const char* label;
    eParts front;
    const char* value;
    eParts back;
};

void PrintTo(const TakeOffCase& c, std::ostream* os) {
    *os << c.label;
}

class LinkedTakeOffTest : public AvatarFixture,
                          public ::testing::WithParamInterface<TakeOffCase> {};

TEST_P(LinkedTakeOffTest, TakingTheFrontOffClearsTheBack) {
    const TakeOffCase& c = GetParam();
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), c.front, std::string(c.value));
    // The back must show something first, or the checks after the removal would pass without
    // anything having been cleared.
    ASSERT_NE(Shown(avatar, c.back), "");

    avatar->ChangeParts(res.get(), c.front, std::string());

    EXPECT_EQ(Shown(avatar, c.back), "");
    EXPECT_EQ(Recorded(avatar, c.back), "");
    // The image has to be switched off as well as losing its sprite.
    EXPECT_FALSE(avatar->GetPivotParts(c.back)->image()->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Values, LinkedTakeOffTest,
    ::testing::Values(TakeOffCase{"Skirt", eParts::Skirt, "body_001_skirt_003", eParts::Skirt_Back},
                      TakeOffCase{"Coat", eParts::Coat, "body_001_coat_001", eParts::Coat_Back},
                      TakeOffCase{"BodySet", eParts::BodySet, "body_001_bodyset_001",
                                  eParts::Bodyset_Back}),
    [](const auto& info) { return std::string(info.param.label); });

// An eye whose sprite is missing shows nothing; its white stays as it was.
TEST_F(AvatarFixture, EyeWithoutSpriteKeepsItsWhite) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    // Picks eye 004 rather than 001, so a white that was kept can be told from one that fell back
    // to eyeback_001.
    avatar->ChangeParts(res.get(), eParts::Eye, std::string("eye_004"));

    // The skirt differs here: with an unknown sprite its back layer ends up empty, while the eye's
    // back layer keeps both picture and record.
    avatar->ChangeParts(res.get(), eParts::Eye, std::string("eye_404"));

    EXPECT_EQ(Shown(avatar, eParts::Eye), "");
    EXPECT_EQ(Shown(avatar, eParts::EyeBack), "eyeback_004");
    EXPECT_EQ(Recorded(avatar, eParts::EyeBack), "eyeback_004,255/255/255");
}

// The keyword depends on the front slot: eye becomes eyeback, while skirt, coat and bodyset gain
// _back. Each occurrence is replaced in one pass over the original text, so eye_eye_1 gives
// eyeback_eyeback_1. Replaced text must not be searched again, since eyeback itself contains eye.
// The rest of the name, such as the body_002 prefix, stays as it is.
TEST(LinkedBackName, ReplacesEveryKeywordOnce) {
    struct Case {
        eParts front;
        const char* name;
        const char* back;
    } cases[] = {
        {eParts::Eye, "eye_004", "eyeback_004"},
        {eParts::Eye, "eye_eye_1", "eyeback_eyeback_1"},
        {eParts::Skirt, "body_002_skirt_010", "body_002_skirt_back_010"},
        {eParts::Coat, "coat_001", "coat_back_001"},
        {eParts::BodySet, "body_001_bodyset_002", "body_001_bodyset_back_002"},
        {eParts::Hair, "hair_001", ""},
    };
    for (const Case& c : cases) {
        // The hair row has no back layer, so its result is an empty name and not the front's name
        // unchanged.
        EXPECT_EQ(AvatarObject::LinkedBackName(c.front, c.name), c.back) << c.name;
    }
    // None is the answer for a slot without a back layer, matching the empty name above.
    EXPECT_EQ(AvatarObject::LinkedBackParts(eParts::Hair), eParts::None);
    EXPECT_EQ(AvatarObject::LinkedBackParts(eParts::Coat), eParts::Coat_Back);
}

}  // namespace
}  // namespace assembly_test
