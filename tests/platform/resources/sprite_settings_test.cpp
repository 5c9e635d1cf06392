/*
 * Checks how sprite settings are read from JSON and whether a border fits its image.
 * ParseSpriteSettings fills a caller's SpriteSettings and answers with a bool and an error text.
 * The tests pass in settings that already hold odd values, so they can tell whether a call wrote
 * to them: a good file must replace them all, and a bad one must leave them as they were.
 * CheckSpriteBorder is a separate step because it needs the image's size.
 */
#include "platform/resources/sprite_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

using engine::ParseSpriteSettings;
using engine::SpriteSettings;

namespace {

// Pivot, pixels per unit and border; the atlas fields keep their defaults.
SpriteSettings Settings(float pivotX, float pivotY, float ppu, std::array<float, 4> border) {
    SpriteSettings s;
    s.pivotX = pivotX;
    s.pivotY = pivotY;
    s.pixelsPerUnit = ppu;
    s.border = border;
    return s;
}

std::span<const std::uint8_t> Bytes(std::string_view s) {
    // Only a view of the text, without a copy, so the text must outlive it; the string literals
    // used here do.
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(SpriteSettings, MembersAndDefaults) {
    struct Case {
        const char* json;
        SpriteSettings expected;
    };
    // The last row has a pivot of 1.2: a pivot may lie outside the picture.
    const Case cases[] = {
        {"{}", SpriteSettings{}},
        {R"({"pivot": [0.25, 0]})", Settings(0.25f, 0.0f, 100.0f, {0, 0, 0, 0})},
        {R"({"ppu": 50})", Settings(0.5f, 0.5f, 50.0f, {0, 0, 0, 0})},
        {R"({"pivot": [0.5, 1.2], "ppu": 100, "border": [44, 50, 44, 42]})",
         Settings(0.5f, 1.2f, 100.0f, {44, 50, 44, 42})},
    };
    for (const auto& c : cases) {
        // None of these nines is a default, so "{}" passes only if the parser itself writes 0.5,
        // 0.5, 100 and an empty border.
        SpriteSettings s = Settings(9, 9, 9, {9, 9, 9, 9});
        std::string error;
        ASSERT_TRUE(ParseSpriteSettings(Bytes(c.json), s, error)) << c.json << ": " << error;
        EXPECT_FLOAT_EQ(s.pivotX, c.expected.pivotX) << c.json;
        EXPECT_FLOAT_EQ(s.pivotY, c.expected.pivotY) << c.json;
        EXPECT_FLOAT_EQ(s.pixelsPerUnit, c.expected.pixelsPerUnit) << c.json;
        EXPECT_EQ(s.border, c.expected.border) << c.json;
    }
}

TEST(SpriteSettings, WrongShapesAreRefusedAndLeaveTheSettingsAlone) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The row with pivot [0, 0] and a null in its border matters most: the pivot is valid and
    // comes first, yet it must not be stored once the border fails. In the page and rect rows the
    // error has to name the member at fault, so each breaks only one of the two.
    const Case cases[] = {
        {"{\"pivot\": [0.5", "does not parse"},
        {"[1, 2]", "not a JSON object"},
        {R"({"pivot": [0.5]})", "pivot"},
        {R"({"pivot": ["a", 0.5]})", "pivot"},
        {R"({"pivot": [0.5, 0.5, 0.5]})", "pivot"},
        {R"({"ppu": 0})", "ppu"},
        {R"({"ppu": -100})", "ppu"},
        {R"({"ppu": "100"})", "ppu"},
        {R"({"border": [1, 2, 3]})", "border"},
        {R"({"border": [1, -2, 3, 4]})", "border"},
        {R"({"pivot": [0, 0], "border": [1, 2, 3, null]})", "border"},
        {R"({"page": 3, "rect": [0, 0, 1, 1]})", "page"},
        {R"({"page": "", "rect": [0, 0, 1, 1]})", "page"},
        {R"({"page": "atlas/a", "rect": [0, 0, 1]})", "rect"},
        {R"({"page": "atlas/a", "rect": [-1, 0, 1, 1]})", "rect"},
        {R"({"page": "atlas/a", "rect": [0, 0, 0, 1]})", "rect"},
        {R"({"page": "atlas/a", "rect": [0, 0, 1.5, 1]})", "rect"},
        {R"({"page": "atlas/a", "rect": [0, 0, 9000, 1]})", "rect"},
    };
    for (const auto& c : cases) {
        // Differs from the defaults as well as from the values in the rows, so both a reset and a
        // partial write would show.
        SpriteSettings s = Settings(0.1f, 0.2f, 7, {1, 1, 1, 1});
        std::string error;
        EXPECT_FALSE(ParseSpriteSettings(Bytes(c.json), s, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
        EXPECT_FLOAT_EQ(s.pivotX, 0.1f) << c.json;
        EXPECT_FLOAT_EQ(s.pixelsPerUnit, 7) << c.json;
    }
}

TEST(SpriteSettings, BorderMustFitTheImage) {
    SpriteSettings s;
    // The sides add up to 44 + 44 = 88 across and 50 + 42 = 92 down. An 88x92 image therefore just
    // fits, with no middle left, while 87 wide or 91 high is one too small.
    s.border = {44, 50, 44, 42};
    std::string error;
    EXPECT_TRUE(engine::CheckSpriteBorder(s, 160, 100, error));
    EXPECT_TRUE(engine::CheckSpriteBorder(s, 88, 92, error));
    EXPECT_FALSE(engine::CheckSpriteBorder(s, 87, 100, error));
    EXPECT_FALSE(engine::CheckSpriteBorder(s, 160, 91, error));
}

}  // namespace
