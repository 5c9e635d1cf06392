// PNG encoding and decoding, Texture2D pixels, colours and the small value types.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/layers.h"
#include "platform/render/png_codec.h"
#include "platform/render/rect.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"

using namespace engine;

namespace {

// 3 x 2, every pixel different, alpha included; bottom row first.
std::vector<Color32> SamplePixels() {
    // Index is y * 3 + x, so {10, 20, 30, 40} at index 3 is pixel (0, 1), the left end of the
    // upper row. The alphas of 0, 4 and 40 would show any colour lost or scaled by transparency on
    // the way through a file.
    return {{255, 0, 0, 255}, {0, 255, 0, 128},    {0, 0, 255, 0},
            {10, 20, 30, 40}, {200, 100, 50, 255}, {1, 2, 3, 4}};
}

TEST(Png, TextureRoundTripKeepsEveryPixelAndTheLowerLeftOrigin) {
    Texture2D source(3, 2);
    ASSERT_TRUE(source.SetPixels32(SamplePixels()));
    auto png = source.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // Starts at 1 x 1 so that the load has to take its size from the file.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), SamplePixels());

    // The file itself stores the top row first: its first pixel is our (0, 1).
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(DecodePNG(png, w, h, rgba, RowOrder::TopFirst, error)) << error;
    // The top-first bytes begin with the upper row, so this is {10, 20, 30, 40}, the sample's
    // index 3. A file written bottom row first would give {255, 0, 0, 255} here.
    const Color32 first{rgba[0], rgba[1], rgba[2], rgba[3]};
    EXPECT_EQ(first, source.GetPixel32(0, 1));
}

// The order describes the caller's buffer, not the file: encoding and decoding with the same order
// gives the buffer back, and decoding with the other order swaps the rows. Both are needed, since
// a codec that ignored the order at both ends would still pass the first check.
TEST(Png, EncodeHonoursTheRowOrderItIsGiven) {
    const std::vector<std::uint8_t> twoRows = {1, 1, 1, 255, 2, 2, 2, 255};  // 1 x 2
    for (RowOrder order : {RowOrder::TopFirst, RowOrder::BottomFirst}) {
        auto png = EncodePNG(1, 2, twoRows, order);
        int w, h;
        std::vector<std::uint8_t> out;
        std::string error;
        ASSERT_TRUE(DecodePNG(png, w, h, out, order, error)) << error;
        EXPECT_EQ(out, twoRows);
        ASSERT_TRUE(DecodePNG(
            png, w, h, out,
            order == RowOrder::TopFirst ? RowOrder::BottomFirst : RowOrder::TopFirst, error));
        EXPECT_EQ(out[0], 2) << "the other order reads the rows swapped";
    }
}

struct BadPngCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Half of a real file: the signature at the front is still there but the end is gone, so the
// refusal has to come from reading the chunks and not from the first bytes.
std::vector<std::uint8_t> Truncated() {
    Texture2D t(8, 8);
    auto png = t.EncodeToPNG();
    png.resize(png.size() / 2);
    return png;
}

// A valid signature and IHDR claiming 9000 x 9000 pixels, nothing after it.
std::vector<std::uint8_t> Oversized() {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The first pass writes the width and the second the height, high byte first as PNG stores its
    // numbers: 9000 is 0x2328, giving 0, 0, 0x23, 0x28. Each side is above the 8192 that textures
    // are held to.
    for (int side = 0; side < 2; ++side) {
        const std::uint32_t v = 9000;
        b.insert(b.end(), {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8),
                           std::uint8_t(v)});
    }
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A failed load must leave the old picture in place. The 2 x 2 size and the fill of 9s are values
// that none of the bad inputs would produce, so a texture resized or cleared before the data was
// checked would show.
TEST(Png, BadDataIsRefusedAndTheTextureKeptAsItWas) {
    const std::vector<BadPngCase> cases = {
        {"empty", {}},
        {"not a png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"truncated", Truncated()},
        {"over the size limit", Oversized()},
    };
    for (const auto& c : cases) {
        Texture2D t(2, 2);
        t.Fill({9, 9, 9, 9});
        EXPECT_FALSE(t.LoadImage(c.bytes)) << c.name;
        EXPECT_EQ(t.width(), 2) << c.name;
        EXPECT_EQ(t.GetPixel32(1, 1), (Color32{9, 9, 9, 9})) << c.name;
    }
}

// The 16 bytes hold exactly four RGBA pixels: enough for 2 x 2, too few for 3 x 2, which takes 3 *
// 2 * 4 = 24. A refusal is an empty result, so callers must test for that.
TEST(Png, EncodeRefusesBadSizesAndShortData) {
    std::vector<std::uint8_t> four(4 * 4, 0);
    EXPECT_TRUE(EncodePNG(0, 1, four, RowOrder::TopFirst).empty());
    EXPECT_TRUE(EncodePNG(3, 2, four, RowOrder::TopFirst).empty()) << "needs 24 bytes";
    EXPECT_FALSE(EncodePNG(2, 2, four, RowOrder::TopFirst).empty());
}

// Reads outside take the nearest edge pixel: (-5, -5) gives (0, 0) and (10, 10) gives (2, 1),
// index 5. Writes outside must do nothing. Without a check on x itself, (3, 0) would become index
// 3 and change (0, 1), and (-1, 1) would become index 2 and change (2, 0).
TEST(Texture2DPixels, CoordinatesOutsideAreClampedOnReadAndIgnoredOnWrite) {
    Texture2D t(3, 2);
    ASSERT_TRUE(t.SetPixels32(SamplePixels()));
    EXPECT_EQ(t.GetPixel32(-5, -5), SamplePixels()[0]);
    EXPECT_EQ(t.GetPixel32(10, 10), SamplePixels()[5]);
    t.SetPixel32(3, 0, {7, 7, 7, 7});
    t.SetPixel32(-1, 1, {7, 7, 7, 7});
    EXPECT_EQ(t.GetPixels32(), SamplePixels());
    // Half of 255 is 127.5, which rounds up to 128.
    t.SetPixel(2, 1, Color{1, 0.5f, 0, 1});
    EXPECT_EQ(t.GetPixel32(2, 1), (Color32{255, 128, 0, 255}));
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(5))) << "wrong count";
    EXPECT_EQ(t.GetPixel32(0, 0), SamplePixels()[0]);
}

// The constructor cannot report failure, so it brings each side into 1..8192. Reinitialize can, so
// it answers false for a zero side instead of adjusting it.
TEST(Texture2DPixels, SizesAreKeptInBounds) {
    Texture2D t(0, 100000);
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.height(), 8192);
    EXPECT_FALSE(t.Reinitialize(0, 4));
    EXPECT_TRUE(t.Reinitialize(4, 2));
    EXPECT_EQ(t.GetPixels32().size(), 8u);
}

// The asked rect runs to x 80 and y 48 on a 64 x 32 texture, so it is cut to 16 x 16. The
// normalised pivot is then taken of the cut size: 0.25 * 16 = 4 and 0.5 * 16 = 8, where the uncut
// size would give (8, 16). At 100 pixels per unit the bounds start at (-0.04, -0.08), and the UVs
// are pixels over texture size, such as 48 / 64 = 0.75.
TEST(SpriteCreate, RectIsCutToTheTextureAndPivotFollowsIt) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto s = Sprite::Create(texture, {48, 16, 32, 32}, {0.25f, 0.5f}, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rect(), (Rect{48, 16, 16, 16}));
    EXPECT_EQ(s->pivot(), (Vec2{4, 8}));
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 100) << "a bad ppu falls back to the default";
    EXPECT_EQ(s->bounds(), (Rect{-0.04f, -0.08f, 0.16f, 0.16f}));
    EXPECT_EQ(s->uvRect(), (Rect{0.75f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(s->texture2D(), texture.get());
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
}

// Scaling is by 255 with rounding to nearest: 0.25 gives 63.75 and so 64, 0.002 gives 0.51 and so
// 1, 0.998 gives 254.49 and so 254. Rounding also lets a byte survive the trip through float,
// where truncation could lose one to a value just below it.
TEST(ColorValues, ByteConversionRoundsAndClamps) {
    struct Case {
        Color in;
        Color32 out;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 1, 1, 1}, {255, 255, 255, 255}},
        {{0.5f, 0.25f, 0.75f, 1}, {128, 64, 191, 255}},
        {{-1, 2, 0.002f, 0.998f}, {0, 255, 1, 254}},
    };
    for (const auto& c : cases) EXPECT_EQ(ToColor32(c.in), c.out);
    for (int v : {0, 1, 127, 128, 254, 255}) {
        const Color32 c{std::uint8_t(v), std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
        EXPECT_EQ(ToColor32(ToColor(c)), c) << v;
    }
}

// Parameters below 0 or above 1 give the end colours exactly. The unclamped form carries on past
// b, so at 2 its channels may exceed 1: 0.2 * 2 = 0.4, but 1 * 2 = 2.
TEST(ColorValues, LerpClampsItsParameter) {
    const Color a{0, 0, 0, 0}, b{1, 0.5f, 0.2f, 1};
    EXPECT_EQ(Lerp(a, b, 0.5f), (Color{0.5f, 0.25f, 0.1f, 0.5f}));
    EXPECT_EQ(Lerp(a, b, -3), a);
    EXPECT_EQ(Lerp(a, b, 7), b);
    EXPECT_EQ(LerpUnclamped(a, b, 2), (Color{2, 1, 0.4f, 2}));
}

// The '#' is optional; six digits mean alpha 255 and eight carry alpha last. Three digits, seven
// digits, a non-hex digit and an empty text are refused.
TEST(ColorValues, HtmlColours) {
    struct Case {
        const char* text;
        bool ok;
        Color32 value;
    };
    const Case cases[] = {
        {"#ff8000", true, {255, 128, 0, 255}},
        {"00ff0080", true, {0, 255, 0, 128}},
        {"#FFF", false, {}},
        {"#gg0000", false, {}},
        {"#ff80001", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Magenta is not the value of any case, so a parser that wrote to its output before
        // failing would be caught.
        Color out = Color::magenta;
        EXPECT_EQ(ParseHtmlColor(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(ToColor32(out), c.value) << c.text;
        } else {
            EXPECT_EQ(out, Color::magenta) << "left alone on failure: " << c.text;
        }
    }
}

// Rects include their lower edge and exclude their upper one. The first overlap is x 5..10 and y
// 0..5, hence {5, 0, 5, 5}; rects that do not touch give an empty one.
TEST(RectValues, IntersectAndContain) {
    const Rect a{0, 0, 10, 10};
    EXPECT_EQ(a.Intersect({5, -5, 10, 10}), (Rect{5, 0, 5, 5}));
    EXPECT_TRUE(a.Intersect({20, 20, 1, 1}).empty());
    EXPECT_TRUE(a.Contains({0, 0}));
    EXPECT_FALSE(a.Contains({10, 5})) << "max edge is outside";
    EXPECT_EQ((RectInt{0, 0, 4, 4}).Intersect({2, -1, 10, 2}), (RectInt{2, 0, 2, 1}));
    EXPECT_TRUE((RectInt{0, 0, 4, 4}).Intersect({5, 5, 1, 1}).empty());
}

// An unknown name gives -1 and must add nothing to a mask: layers 0 and 5 make 1 + 32 = 0x21. An
// unnamed layer has an empty name, and a bit number too large for the mask gives 0 rather than a
// shift out of range.
TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(7), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), 0x21u);
    EXPECT_EQ(LayerMask::Bit(40), 0u);
}

}  // namespace
