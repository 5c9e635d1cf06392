// The crop on hand-made renders: the alpha threshold, the scan bounds, the margin at the
// render's edges and what an empty render gives.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "avatar/snap/snap_crop.h"

namespace {

using avatarsnap::CropToOpaque;
using avatarsnap::FindOpaqueBounds;
using avatarsnap::OpaqueBounds;
using engine::Color32;
using engine::Texture2D;

constexpr int kW = 1024, kH = 740;

// A transparent render whose every pixel still carries its own position in red/green/blue,
// so a copied pixel shows where it came from.
std::unique_ptr<Texture2D> PatternedRender(int w = kW, int h = kH) {
    auto render = std::make_unique<Texture2D>(w, h);
    std::vector<Color32> px(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            px[size_t(y) * w + x] = {std::uint8_t(x & 255), std::uint8_t(y & 255),
                                     std::uint8_t((x >> 8) | ((y >> 8) << 4)), 0};
        }
    }
    render->SetPixels32(px);
    return render;
}

// Alpha `a` over x0..x1, y0..y1 (inclusive).
void Paint(Texture2D& render, int x0, int y0, int x1, int y1, std::uint8_t a = 255) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Color32 p = render.GetPixel32(x, y);
            p.a = a;
            render.SetPixel32(x, y, p);
        }
    }
}

TEST(SnapAlphaTest, OnlyAlphaStrictlyAboveThreeTenthsCounts) {
    struct Case {
        float alpha;
        bool passes;
    };
    const Case cases[] = {{0.0f, false},      {0.3f, false},       {76 / 255.0f, false},
                          {0.3000001f, true}, {77 / 255.0f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(avatarsnap::PassesAlpha(c.alpha), c.passes) << "alpha " << c.alpha;
    }
}

struct BoxCase {
    std::string name;
    int x0, y0, x1, y1;  // the painted block
    std::uint8_t alpha;
    OpaqueBounds bounds;  // as the scans must find them
    int width, height;    // of the snapshot
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class CropBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CropBoxTest, BoundsAndSizeFollowTheScans) {
    const BoxCase& c = GetParam();
    auto owned = PatternedRender();
    Texture2D& render = *owned;
    Paint(render, c.x0, c.y0, c.x1, c.y1, c.alpha);

    std::optional<OpaqueBounds> b = FindOpaqueBounds(render.pixels32(), kW, kH);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->left, c.bounds.left);
    EXPECT_EQ(b->bottom, c.bounds.bottom);
    EXPECT_EQ(b->right, c.bounds.right);
    EXPECT_EQ(b->top, c.bounds.top);

    auto snap = CropToOpaque(render);
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->width(), c.width);
    EXPECT_EQ(snap->height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CropBoxTest,
    ::testing::Values(
        BoxCase{"Middle", 300, 100, 700, 650, 255, {300, 100, 700, 650}, 404, 554},
        BoxCase{"JustAboveThreshold", 300, 100, 700, 650, 77, {300, 100, 700, 650}, 404, 554},
        BoxCase{"LeftBottomCorner", 0, 0, 9, 19, 255, {0, 0, 9, 19}, 13, 23},
        // The right/top scan starts one pixel in: the last column and row never raise c, d.
        BoxCase{"RightTopCorner", 1000, 700, 1023, 739, 255, {1000, 700, 1022, 738}, 26, 42},
        // The left/bottom scan stops two pixels short, the right/top one at 1: a lone pixel
        // at the origin is only seen by the first.
        BoxCase{"OriginPixel", 0, 0, 0, 0, 255, {0, 0, 0, 0}, 4, 4},
        BoxCase{"WholeRender", 0, 0, 1023, 739, 255, {0, 0, 1022, 738}, 1026, 742}),
    [](const auto& info) { return info.param.name; });

// Every snapshot pixel is the render pixel it maps to, or transparent black where the margin
// leaves the render.
void ExpectCopiedWithMargin(const Texture2D& render, const Texture2D& snap, const OpaqueBounds& b) {
    int mismatches = 0;
    for (int y = 0; y < snap.height(); ++y) {
        for (int x = 0; x < snap.width(); ++x) {
            const int sx = x + b.left - 2, sy = y + b.bottom - 2;
            const bool inside = sx >= 0 && sx < render.width() && sy >= 0 && sy < render.height();
            const Color32 want = inside ? render.GetPixel32(sx, sy) : Color32{0, 0, 0, 0};
            if (!(snap.GetPixel32(x, y) == want) && ++mismatches <= 5) {
                ADD_FAILURE() << "snapshot pixel (" << x << ", " << y << ") differs";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CropCopyTest, InteriorBoxKeepsTheTwoPixelRingOfTheRender) {
    auto owned = PatternedRender();
    Texture2D& render = *owned;
    Paint(render, 300, 100, 700, 650);
    Paint(render, 298, 99, 298, 99, 40);  // faint, below the threshold, inside the margin
    auto snap = CropToOpaque(render);
    ASSERT_NE(snap, nullptr);
    ExpectCopiedWithMargin(render, *snap, {300, 100, 700, 650});
    EXPECT_EQ(snap->GetPixel32(2, 2), render.GetPixel32(300, 100));
    EXPECT_EQ(snap->GetPixel32(0, 1).a, 40);  // the faint pixel came along in the margin
}

TEST(CropCopyTest, MarginOutsideTheRenderStaysTransparent) {
    auto owned = PatternedRender();
    Texture2D& render = *owned;
    Paint(render, 0, 0, 9, 19);
    Paint(render, 1000, 700, 1023, 739);
    auto snap = CropToOpaque(render);
    ASSERT_NE(snap, nullptr);
    ASSERT_EQ(snap->width(), 1022 - 0 + 4);
    ExpectCopiedWithMargin(render, *snap, {0, 0, 1022, 738});
    // Two transparent columns left of the render's edge, then the render's first column.
    for (int y = 2; y < 22; ++y) {
        EXPECT_EQ(snap->GetPixel32(0, y), (Color32{0, 0, 0, 0}));
        EXPECT_EQ(snap->GetPixel32(1, y), (Color32{0, 0, 0, 0}));
        EXPECT_EQ(snap->GetPixel32(2, y), render.GetPixel32(0, y - 2));
    }
    // On the right the box ends at the render's last column: nothing to leave out.
    EXPECT_EQ(snap->GetPixel32(snap->width() - 1, snap->height() - 1),
              render.GetPixel32(1023, 739));
}

TEST(CropEmptyTest, NothingAboveTheThresholdGivesNoSnapshot) {
    struct Case {
        std::string name;
        int x0, y0, x1, y1;
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {"Transparent", 0, 0, -1, -1, 0},
        {"FaintEverywhere", 0, 0, 1023, 739, 76},
        // Columns and rows neither scan reads.
        {"LastColumnOnly", 1023, 0, 1023, 739, 255},
        {"LastRowOnly", 0, 739, 1023, 739, 255},
        // Seen by one scan only, leaving an empty box.
        {"FirstColumnHigh", 0, 400, 0, 400, 255},
    };
    for (const Case& c : cases) {
        auto owned = PatternedRender();
        Texture2D& render = *owned;
        if (c.x1 >= c.x0) Paint(render, c.x0, c.y0, c.x1, c.y1, c.alpha);
        EXPECT_FALSE(FindOpaqueBounds(render.pixels32(), kW, kH).has_value()) << c.name;
        EXPECT_EQ(CropToOpaque(render), nullptr) << c.name;
    }
}

TEST(CropEmptyTest, BuffersOfTheWrongSizeAreRefused) {
    std::vector<Color32> pixels(100, Color32{255, 255, 255, 255});
    EXPECT_FALSE(FindOpaqueBounds(pixels, 10, 11).has_value());
    EXPECT_FALSE(FindOpaqueBounds(pixels, 0, 0).has_value());
    EXPECT_TRUE(FindOpaqueBounds(pixels, 10, 10).has_value());
}

}  // namespace
