// Slot values "name,R/G/B": the name, the colour, and writing a colour back.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "avatar/data/avatar_object_base.h"

namespace {

using engine::Color;
using Text = AvatarObjectBase::Text;

TEST(SlotValue, SpriteNameIsTheTextBeforeTheFirstComma) {
    struct Case {
        Text value;
        std::string name;
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {"", ""},
        {"body_001_pants_002,12/34/56", "body_001_pants_002"},
        {"hair_001", "hair_001"},  // no colour part
        {"hair_001,", "hair_001"},
        {",1/2/3", ""},
        {"a,b,c", "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AvatarObjectBase::GetSpriteName(c.value), c.name)
            << c.value.value_or("<missing>");
    }
}

TEST(SlotValue, ColourIsReadFromTheSecondFieldOrIsWhite) {
    struct Case {
        Text value;
        Color color;
    };
    const Color white = Color::white;
    const Case cases[] = {
        {std::nullopt, white},
        {"", white},
        {"hair_001", white},
        {"hair_001,", white},
        {"hair_001,1/2", white},
        {"hair_001,1/2/3/4", white},
        {"hair_001,,1/2/3", white},  // the second field is the empty one
        {"hair_001,x/2/3", white},   // not decimal: the colour is not trusted
        {"hair_001,1.5/2/3", white},
        {"hair_001,99999999999/0/0", white},  // beyond 32 bits
        {"hair_001,+-1/0/0", white},
        {"hair_001,0/0/255", {0, 0, 1, 1}},
        {"hair_001,255/204/0", {1, 204 / 255.0f, 0, 1}},
        {"hair_001,1/2/3,more", {1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1}},
        {"hair_001, 10 /+20\t/-30 ", {10 / 255.0f, 20 / 255.0f, -30 / 255.0f, 1}},
        {"hair_001,510/0/0", {2, 0, 0, 1}},  // not clamped: the stored number is the colour
    };
    for (const Case& c : cases) {
        Color got = AvatarObjectBase::ConvertColor(c.value);
        EXPECT_EQ(got, c.color) << c.value.value_or("<missing>") << " gave " << got.r << ","
                                << got.g << "," << got.b << "," << got.a;
    }
}

TEST(SlotValue, WritingAColourKeepsTheNameAndTruncatesEachChannel) {
    struct Case {
        Text name;
        Color color;
        std::string value;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"hair_001,10/20/30", {1, 0, 0, 0.5f}, "hair_001,255/0/0"},  // alpha dropped
        {"hair_001", {0, 0, 1, 1}, "hair_001,0/0/255"},
        {"a,b,c", Color::white, "a,255/255/255"},
        {"hair_001", {0.5f, 0.999f, 0.0039f}, "hair_001,127/254/0"},  // toward zero, not nearest
        {"hair_001", {-0.5f, 2, 0}, "hair_001,-127/510/0"},
        {"hair_001", {nan, 1e30f, -1e30f}, "hair_001,0/2147483647/-2147483648"},
        {"", Color::red, ""},
        {std::nullopt, Color::red, ""},
        {",1/2/3", Color::red, ",255/0/0"},  // an empty name before a comma is still a name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AvatarObjectBase::SetColorSpriteName(c.name, c.color), c.value)
            << c.name.value_or("<missing>");
    }
}

TEST(SlotValue, EveryStoredByteSurvivesReadingAndWritingAgain) {
    // Each byte 0..255 in each of the three positions, with different bytes around it.
    for (int v = 0; v <= 255; ++v) {
        const std::string stored = fmt::format("hair_001,{}/{}/{}", v, 255 - v, (v * 7 + 3) % 256);
        Color color = AvatarObjectBase::ConvertColor(stored);
        ASSERT_EQ(color.a, 1.0f);
        ASSERT_EQ(AvatarObjectBase::SetColorSpriteName(stored, color), stored);
        ASSERT_EQ(AvatarObjectBase::SetColorSpriteName("hair_001", color), stored);
    }
}

}  // namespace
