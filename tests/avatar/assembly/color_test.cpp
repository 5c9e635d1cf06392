// Recolouring a slot keeps its sprite name and tints its picture.
#include "tests/avatar/assembly/avatar_fixture.h"

namespace assembly_test {
namespace {

// Puts a value on a slot with ChangeParts, recolours it with updateColor, and checks that the
// record, the tint and the shown sprite agree with the rules for names and colours. A second test
// passes values that are not slots and expects a warning, with the record and the pictures left
// alone.
struct ColorCase {
    const char* label;
    eParts parts;
    const char* before;  // the slot's value before, as set through ChangeParts
    engine::Color color;
    const char* recorded;
};

void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << c.label;
}

class UpdateColorTest : public AvatarFixture, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(UpdateColorTest, RecordsAndTints) {
    const ColorCase& c = GetParam();
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->ChangeParts(res.get(), c.parts, std::string(c.before));
    // Read after ChangeParts, so it is the sprite the recolouring has to keep, or "" for an empty
    // slot.
    std::string shownBefore = Shown(avatar, c.parts);

    avatar->updateColor(c.parts, c.color);

    // The record holds whole numbers from 0 to 255 while the picture keeps the float channels, so
    // the two are checked separately.
    EXPECT_EQ(Recorded(avatar, c.parts), c.recorded);
    EXPECT_EQ(avatar->GetPivotParts(c.parts)->GetColor(), c.color);
    EXPECT_EQ(Shown(avatar, c.parts), shownBefore);
}

// In the first case the name hair_002 stays and 0/0/0 is replaced. The channel 0.5 gives 0.5 * 255
// = 127.5, recorded as 127: the fraction is cut off, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Values, UpdateColorTest,
    ::testing::Values(ColorCase{"HairKeepsItsName",
                                eParts::Hair,
                                "hair_002,0/0/0",
                                {1, 0.5f, 0, 1},
                                "hair_002,255/127/0"},
                      // An empty slot stays empty in the record, though the picture takes the tint.
                      ColorCase{"EmptySlotStaysEmpty", eParts::Shirt, "", {0, 0, 1, 1}, ""},
                      // Alpha reaches the picture, never the record.
                      ColorCase{"AlphaNotRecorded",
                                eParts::Shirt,
                                "shirt_001,9/9/9",
                                {0, 1, 0, 0.5f},
                                "shirt_001,0/255/0"}),
    [](const auto& info) { return std::string(info.param.label); });

// Two of the values are casts that have no name in the enum, so their warning carries the bare
// number, as in 41 or -7.
TEST_F(AvatarFixture, UpdateColorOutsideTheSlotsWarnsAndChangesNothing) {
    AvatarObject* avatar = BuiltAvatar();
    ASSERT_NE(avatar, nullptr);
    std::string before = RecordText(avatar->m_base);
    struct Case {
        eParts parts;
        const char* warning;
    } cases[] = {
        {eParts::None, "Not Support UpdateColor is None"},
        {static_cast<eParts>(41), "Not Support UpdateColor is 41"},
        {static_cast<eParts>(-7), "Not Support UpdateColor is -7"},
    };
    for (const Case& c : cases) {
        // Cleared on each turn, so a warning left by the case before cannot satisfy this one.
        log->Clear();
        avatar->updateColor(c.parts, engine::Color::red);
        EXPECT_TRUE(log->Contains(c.warning)) << c.warning;
    }
    EXPECT_EQ(RecordText(avatar->m_base), before);
    // Red is the probe colour: a picture holding it would mean a refused call still tinted
    // something. This works only while the built avatar has no red part of its own.
    for (UISpritePivot* p : avatar->pivotParts()) EXPECT_NE(p->GetColor(), engine::Color::red);
}

}  // namespace
}  // namespace assembly_test
