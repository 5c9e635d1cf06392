// The screenshot encoder: whatever the strips and threads, the file is a plain 8-bit RGBA PNG
// that another reader decodes to exactly the picture's pixels, top row first.
#include "platform/render/png_strip_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/resources/png_image.h"

namespace png_strip_encoder_test {
namespace {

using namespace engine;

struct StripCase {
    const char* what;
    int width, height, threads;
    RowOrder order;
    bool bgra, opaque;
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.what;
}

// Smooth runs, edges and noise, so rows take different filters and alpha varies.
std::vector<std::uint8_t> Pixels(int w, int h) {
    std::vector<std::uint8_t> px(size_t(w) * h * 4);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            std::uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = std::uint8_t(x * 7 + y);
            p[1] = std::uint8_t((x / 16 + y / 16) % 2 ? 200 : 30);
            p[2] = std::uint8_t(seed >> 24);
            p[3] = std::uint8_t(y * 3 + (seed >> 30));
        }
    }
    return px;
}

// The file's pixel (x, y), y from the top, as the picture's bytes say it should be.
void Expected(const StripCase& c, const std::vector<std::uint8_t>& px, int x, int y,
              std::uint8_t out[4]) {
    const int row = c.order == RowOrder::BottomFirst ? c.height - 1 - y : y;
    const std::uint8_t* p = &px[(size_t(row) * c.width + x) * 4];
    out[0] = c.bgra ? p[2] : p[0];
    out[1] = p[1];
    out[2] = c.bgra ? p[0] : p[2];
    out[3] = c.opaque ? 255 : p[3];
}

class StripEncoderTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripEncoderTest, AnotherReaderDecodesExactlyThePicture) {
    const StripCase& c = GetParam();
    const std::vector<std::uint8_t> px = Pixels(c.width, c.height);
    PngPixels source{c.width, c.height, px.data(), c.order, c.bgra, c.opaque};
    const std::vector<std::uint8_t> png = EncodePNGInStrips(source, c.threads);
    ASSERT_GT(png.size(), 33u);
    // IHDR: 8 bits a channel, colour type 6 (RGBA), not interlaced.
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 6);
    EXPECT_EQ(png[28], 0);

    InitPngDecoding();
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(DecodePng(png, image, error)) << error;
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    int wrong = 0;
    for (int y = 0; y < c.height && wrong < 5; ++y) {
        for (int x = 0; x < c.width && wrong < 5; ++x) {
            std::uint8_t want[4];
            Expected(c, px, x, y, want);
            const std::uint8_t* got = &image.pixels[(size_t(y) * c.width + x) * 4];
            for (int k = 0; k < 4; ++k) {
                if (got[k] != want[k]) {
                    ++wrong;
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") channel " << k << ": "
                                  << int(got[k]) << " instead of " << int(want[k]);
                    break;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StripEncoderTest,
    ::testing::Values(
        StripCase{"one_pixel", 1, 1, 4, RowOrder::TopFirst, false, false},
        StripCase{"odd_width_few_rows", 3, 5, 4, RowOrder::BottomFirst, true, false},
        StripCase{"one_strip", 257, 300, 1, RowOrder::TopFirst, false, false},
        StripCase{"three_strips_screen_bytes", 257, 300, 3, RowOrder::BottomFirst, true, true},
        // Strips shorter than deflate's window: each reaches back over several above it.
        StripCase{"many_thin_strips", 64, 1100, 16, RowOrder::TopFirst, false, true},
        StripCase{"one_column", 1, 4000, 4, RowOrder::BottomFirst, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StripEncoder, RefusesWhatNoFileCanHold) {
    const std::vector<std::uint8_t> px(16, 7);
    for (const PngPixels& bad : {PngPixels{0, 1, px.data()}, PngPixels{2, 2, nullptr},
                                 PngPixels{8193, 1, px.data()}, PngPixels{1, -3, px.data()}}) {
        EXPECT_TRUE(EncodePNGInStrips(bad, 2).empty()) << bad.width << "x" << bad.height;
    }
}

}  // namespace
}  // namespace png_strip_encoder_test
