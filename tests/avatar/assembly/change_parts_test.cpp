// One slot at a time: what a value shows, what it records, and the slots that fall back to a
// basic look instead of showing nothing.
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

// Sets one slot on a freshly built avatar through ChangeParts, then compares what the picture
// shows with what the record holds, because the two can differ. The table runs a value through the
// same steps for several slots and checks sprite, record, tint and whether the image is enabled.
// Two further tests cover what a table row cannot: the body, which keeps its look when a value has
// no sprite, and a slot whose picture has been destroyed.
struct ChangeCase {
    const char* label;
    eParts parts;
    AvatarObjectBase::Text value;
    const char* shown;     // sprite name on the picture afterwards
    const char* recorded;  // the record's field afterwards
    engine::Color tint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChangeCase. A failing case then prints its label.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.label;
}

class ChangePartsTest : public AvatarFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangePartsTest, ShowsAndRecordsTheValue) {
    const ChangeCase& c = GetParam();
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);

    // Shown and Recorded are read only after this call, so a fallback has to appear in both. An
    // empty hair value gives the sprite hair_001 and the record "hair_001,255/255/255".
    avatar->ChangeParts(res.get(), c.parts, c.value);

    EXPECT_EQ(Shown(avatar, c.parts), c.shown);
    EXPECT_EQ(Recorded(avatar, c.parts), c.recorded);
    UISpritePivot* picture = avatar->GetPivotParts(c.parts);
    // An assertion, not an expectation, because the lines below dereference the picture.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetColor(), c.tint);
    // The image is enabled exactly when a sprite is expected. Wrapping c.shown in std::string
    // compares the text; two char pointers would compare addresses.
    EXPECT_EQ(picture->image()->enabled(), std::string(c.shown) != "");
}

// The colour text 255/224/189 as channels, each number divided by 255, so 224 becomes about 0.878.
// Alpha is not part of the text and is 1.
const engine::Color kSkin{255 / 255.0f, 224 / 255.0f, 189 / 255.0f, 1};

// Name and colour are handled apart. ",10/20/30" has an empty name, so the shirt shows and records
// nothing, yet its picture takes the tint. "shirt_404,1/2/3" has a name without a sprite, so the
// picture is empty while the record keeps the full text.
INSTANTIATE_TEST_SUITE_P(
    Values, ChangePartsTest,
    ::testing::Values(ChangeCase{"EmptyHairFallsBack", eParts::Hair, std::string(), "hair_001",
                                 "hair_001,255/255/255", engine::Color::white},
                      ChangeCase{"MissingHairFallsBack", eParts::Hair, std::nullopt, "hair_001",
                                 "hair_001,255/255/255", engine::Color::white},
                      ChangeCase{"EmptyHeadFallsBack", eParts::Head, std::string(), "head_001",
                                 "head_001,255/255/255", engine::Color::white},
                      ChangeCase{"EmptyMouthFallsBack", eParts::Mouth, std::string(), "mouth_001",
                                 "mouth_001,255/255/255", engine::Color::white},
                      ChangeCase{"EmptyShirtShowsNothing", eParts::Shirt, std::string(), "", "",
                                 engine::Color::white},
                      ChangeCase{"ColourOnlyCountsAsEmpty",
                                 eParts::Shirt,
                                 std::string(",10/20/30"),
                                 "",
                                 "",
                                 {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}},
                      ChangeCase{"NameWithoutColourIsWhite", eParts::Shirt,
                                 std::string("shirt_001"), "shirt_001", "shirt_001,255/255/255",
                                 engine::Color::white},
                      ChangeCase{"NameWithColourIsTinted",
                                 eParts::Hair,
                                 std::string("hair_002,0/128/255"),
                                 "hair_002",
                                 "hair_002,0/128/255",
                                 {0, 128 / 255.0f, 1, 1}},
                      ChangeCase{"UnknownSpriteShowsNothingButIsKept",
                                 eParts::Shirt,
                                 std::string("shirt_404,1/2/3"),
                                 "",
                                 "shirt_404,1/2/3",
                                 {1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1}},
                      ChangeCase{"BodyChangesWithItsColour", eParts::Body,
                                 std::string("body_002,255/224/189"), "body_002",
                                 "body_002,255/224/189", kSkin}),
    [](const auto& info) { return std::string(info.param.label); });

// The body is never emptied: an empty or unknown value changes neither picture nor record.
TEST_F(AvatarFixture, BodyKeepsWhatItShowsWhenTheValueHasNoSprite) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    UISpritePivot* body = avatar->GetPivotParts(eParts::Body);
    ASSERT_NE(body, nullptr);

    // The three values are no text, empty text and an unknown name. They run on one avatar, so
    // each must leave the body intact for the next. The last one also brings a colour, 1/2/3,
    // which must be dropped along with the name.
    for (AvatarObjectBase::Text value : {AvatarObjectBase::Text(), AvatarObjectBase::Text(""),
                                         AvatarObjectBase::Text("body_404,1/2/3")}) {
        avatar->ChangeParts(res.get(), eParts::Body, value);
        EXPECT_EQ(body->SpriteName(), "body_001");
        EXPECT_TRUE(body->image()->enabled());
        EXPECT_EQ(body->GetColor(), kSkin);
        EXPECT_EQ(Recorded(avatar, eParts::Body), "body_001,255/224/189");
    }
    // Without a resource set nothing has a sprite, the body included.
    avatar->ChangeParts(nullptr, eParts::Body, std::string("body_002"));
    EXPECT_EQ(body->SpriteName(), "body_001");
}

TEST_F(AvatarFixture, SlotWithoutPictureLogsAndChangesNothing) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    // Gives the record something to lose. With an empty shirt, an unchanged record would look the
    // same as a wiped one.
    avatar->ChangeParts(res.get(), eParts::Shirt, std::string("shirt_001"));
    // Take the shirt's picture away, as art that lacks it would.
    engine::Destroy(avatar->GetPivotParts(eParts::Shirt));
    // Drops earlier messages, so the one checked below must come from the next ChangeParts.
    log->Clear();

    // An empty shirt value normally records "", so the record still holding shirt_001 shows that
    // the call stopped at the absent picture.
    avatar->ChangeParts(res.get(), eParts::Shirt, std::string());

    EXPECT_TRUE(log->Contains("Failed GetPivotPart - Shirt"));
    EXPECT_EQ(Recorded(avatar, eParts::Shirt), "shirt_001,255/255/255");
    // The lookup itself returns null and logs the slot's name. It has to run before the next line,
    // which looks for that message.
    EXPECT_EQ(avatar->GetPivotParts(eParts::None), nullptr);
    EXPECT_TRUE(log->Contains("Failed GetPivotPart - None"));
}

}  // namespace
}  // namespace assembly_test
