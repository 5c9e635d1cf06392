// The fast crop against the rule written out pixel by pixel (three plain scans over the whole
// render and a checked copy): the same bounds and the same picture, so the snapshot file it
// encodes to is the same, byte for byte. The cases put pixels on both sides of the scans'
// 16-pixel blocks, at the threshold and on the render's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "avatar/snap/snap_crop.h"
#include "platform/render/png_codec.h"

namespace crop_reference_test {
namespace {

using engine::Color32;
using engine::Texture2D;

// The rule as written: a, b from x in 0..w-3, y in 0..h-3; c, d from x in w-2..1, y in h-2..1;
// a (c - a + 4) x (d - b + 4) picture with render pixel (a, b) at (2, 2).
std::optional<std::vector<Color32>> ReferenceCrop(const std::vector<Color32>& px, int w, int h,
                                                  int& outW, int& outH) {
    auto passes = [&](int x, int y) { return px[size_t(y) * w + x].a / 255.0f > 0.3f; };
    int a = w, b = h, c = 0, d = 0;
    bool any = false;
    for (int x = 0; x <= w - 3; ++x)
        for (int y = 0; y <= h - 3; ++y)
            if (passes(x, y)) {
                any = true;
                a = std::min(a, x);
                b = std::min(b, y);
            }
    for (int x = w - 2; x >= 1; --x)
        for (int y = h - 2; y >= 1; --y)
            if (passes(x, y)) {
                any = true;
                c = std::max(c, x);
                d = std::max(d, y);
            }
    outW = c - a + 4;
    outH = d - b + 4;
    if (!any || outW < 1 || outH < 1) return std::nullopt;
    std::vector<Color32> out(size_t(outW) * outH, Color32{0, 0, 0, 0});
    for (int y = b - 2; y < d + 2; ++y)
        for (int x = a - 2; x < c + 2; ++x)
            if (x >= 0 && x < w && y >= 0 && y < h)
                out[size_t(y - b + 2) * outW + (x - a + 2)] = px[size_t(y) * w + x];
    return out;
}

struct Dot {
    int x, y;
    std::uint8_t alpha;
};

struct RefCase {
    std::string name;
    int w, h;
    std::vector<Dot> dots;
};

void PrintTo(const RefCase& c, std::ostream* os) {
    *os << c.name;
}

class CropReferenceTest : public ::testing::TestWithParam<RefCase> {};

TEST_P(CropReferenceTest, SameBoundsSamePixelsSameFile) {
    const RefCase& c = GetParam();
    // Transparent pixels still carry colour, so a copy from the wrong place shows.
    std::vector<Color32> px(size_t(c.w) * c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            px[size_t(y) * c.w + x] = {std::uint8_t(x * 7), std::uint8_t(y * 5),
                                       std::uint8_t(x ^ y), std::uint8_t((x * 31 + y * 17) % 77)};
    for (const Dot& d : c.dots) px[size_t(d.y) * c.w + d.x].a = d.alpha;
    auto render = Texture2D::FromPixels(c.w, c.h, std::vector<Color32>(px));
    ASSERT_NE(render, nullptr);

    int refW = 0, refH = 0;
    const std::optional<std::vector<Color32>> want = ReferenceCrop(px, c.w, c.h, refW, refH);
    const std::shared_ptr<Texture2D> got = avatarsnap::CropToOpaque(*render);
    ASSERT_EQ(got != nullptr, want.has_value());
    if (!want) return;
    ASSERT_EQ(got->width(), refW);
    ASSERT_EQ(got->height(), refH);
    ASSERT_EQ(got->pixels32(), *want);
    // The file: the bytes the snapshot writer encodes.
    auto bytes = [](const std::vector<Color32>& p) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(p.data());
        return std::vector<std::uint8_t>(b, b + p.size() * sizeof(Color32));
    };
    EXPECT_EQ(engine::EncodePNG(refW, refH, bytes(got->pixels32()), engine::RowOrder::BottomFirst),
              engine::EncodePNG(refW, refH, bytes(*want), engine::RowOrder::BottomFirst));
}

INSTANTIATE_TEST_SUITE_P(
    Renders, CropReferenceTest,
    ::testing::Values(
        RefCase{"Nothing", 100, 60, {}},
        RefCase{"OnlyAtTheThreshold", 100, 60, {{40, 30, 76}, {15, 16, 76}}},
        RefCase{"JustAboveTheThreshold", 100, 60, {{40, 30, 77}}},
        // Either side of a 16-pixel block, and the last pixels of a row no block covers.
        RefCase{"BlockEdges", 100, 60, {{15, 20, 255}, {16, 40, 255}, {31, 5, 200}, {97, 50, 90}}},
        RefCase{"RowTail", 100, 60, {{98, 30, 255}, {97, 31, 255}}},
        RefCase{"Corners", 100, 60, {{0, 0, 255}, {99, 59, 255}, {98, 58, 255}, {0, 59, 255}}},
        RefCase{"LeftAndBottomEdges", 100, 60, {{0, 20, 255}, {50, 0, 255}, {60, 57, 255}}},
        RefCase{"OnlyTheUpperRightScanSees", 100, 60, {{98, 58, 255}}},
        RefCase{"NarrowRender", 7, 5, {{2, 2, 255}}},
        RefCase{"AvatarSized", 1024, 740, {{300, 100, 255}, {700, 650, 255}, {511, 400, 80}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace crop_reference_test
