/*
 * Checks PNG reading on bytes built in memory, from a round trip of known pixels to files that are
 * cut, corrupt or claim absurd sizes. ReadPngSize is tested on the header alone and DecodePng on
 * whole files; both answer with a bool and put the reason in an error string. The tests that
 * decode call InitPngDecoding first, while the header test does without it. The input comes from
 * the helpers in resource_folder.h, and the broken variants are made by editing good bytes.
 */
#include "platform/resources/png_image.h"

#include <gtest/gtest.h>

#include "resource_folder.h"

using engine::DecodePng;
using engine::PngSize;
using engine::ReadPngSize;
using engine::RgbaImage;

namespace {

// 3x2, every pixel different, alpha included, so row order and channel order both show.
const std::vector<std::uint8_t> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,    // top row
    10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 255,  // bottom row
};

TEST(PngImage, DecodesToRgbaTopRowFirst) {
    engine::InitPngDecoding();
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(DecodePng(testres::PngBytes(3, 2, kPixels), image, error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // Exact equality also covers the third pixel, blue with alpha 0: its colour must survive
    // although it is invisible.
    EXPECT_EQ(image.pixels, kPixels);
}

TEST(PngImage, HeaderSizeLimitsAndShapes) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool ok;
        // A fragment of the expected error. The empty one in the passing row is found in any
        // string, so that row checks only the result.
        const char* error;
    };
    // Takes the bytes by value, so the caller's stay whole. Cutting to 20 leaves the signature
    // (8), the chunk length and type (8) and the width (4), but no height.
    auto cut = [](std::vector<std::uint8_t> b, size_t n) {
        b.resize(n);
        return b;
    };
    auto notPng = testres::PngHeaderOnly(4, 4);
    // Changes one byte of the signature and keeps a valid IHDR behind it, so the size alone must
    // not be enough to pass.
    notPng[1] = 'J';
    // The limit is tried at 8192 and at 8193 on one side only. 0x80000000 is one more than a
    // 32-bit int can hold and would turn negative if it were converted before the comparison. The
    // text row has 25 bytes, enough to hold a size, so its signature is what refuses it.
    const Case cases[] = {
        {"largest allowed", testres::PngHeaderOnly(8192, 8192), true, ""},
        {"one column too wide", testres::PngHeaderOnly(8193, 1), false, "larger than 8192x8192"},
        {"crafted giant", testres::PngHeaderOnly(9000, 9000), false, "larger than 8192x8192"},
        {"beyond int", testres::PngHeaderOnly(0x80000000u, 1), false, "larger than"},
        {"no pixels", testres::PngHeaderOnly(0, 5), false, "no pixels"},
        {"cut inside the size", cut(testres::PngHeaderOnly(4, 4), 20), false, "not a PNG"},
        {"empty", {}, false, "not a PNG"},
        {"other signature", notPng, false, "not a PNG"},
        {"text file",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!',
          '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!'},
         false,
         "not a PNG"},
    };
    for (const auto& c : cases) {
        PngSize size;
        std::string error;
        EXPECT_EQ(ReadPngSize(c.bytes, size, error), c.ok) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PngImage, BrokenFilesFailWithoutCrashing) {
    engine::InitPngDecoding();
    auto good = testres::PngBytes(16, 16, testres::Solid(16, 16, 1, 2, 3, 4));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto corrupt = good;
    // Starts past the 33 bytes of signature and IHDR and stops before the 12 bytes of the closing
    // IEND chunk, so the file still looks like a PNG of the right size. XOR with a non-zero value
    // changes each byte it touches.
    for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;
    const Case cases[] = {
        {"truncated", truncated},
        {"header only", testres::PngHeaderOnly(16, 16)},
        {"corrupt stream", corrupt},
        {"oversize header", testres::PngHeaderOnly(9000, 9000)},
    };
    for (const auto& c : cases) {
        RgbaImage image;
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes, image, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // A failed decode must not hand back a partly filled picture.
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
}

// A cut-off file whose picture data claims more bytes than the file holds (one flipped bit in
// its length) once kept the decoder waiting for the rest for minutes, on a few hundred bytes.
TEST(PngImage, AChunkLongerThanTheFileIsRefusedAtOnce) {
    engine::InitPngDecoding();
    const int w = 178, h = 130;
    std::vector<std::uint8_t> disc(size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A filled circle of radius about 54 around the centre (89, 65). Its edge keeps the
            // compressed data from shrinking below the 400 bytes needed later.
            if ((x - 89) * (x - 89) + (y - 65) * (y - 65) < 3000)
                std::fill_n(disc.begin() + (size_t(y) * w + x) * 4, 4, 255);
        }
    }
    auto bytes = testres::PngBytes(w, h, disc);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string_view::npos);
    // resize below would pad a shorter file with zeros instead of cutting it.
    ASSERT_GT(bytes.size(), 400u);
    // The four bytes before the type hold the chunk length, highest byte first, so this bit adds
    // 0x40000000, about a gigabyte, to the claim.
    bytes[idat - 4] |= 0x40;
    bytes.resize(400);
    RgbaImage image;
    std::string error;
    EXPECT_FALSE(DecodePng(bytes, image, error));
    // The message has to name the chunk, which shows that the length was what got the file
    // refused.
    EXPECT_NE(error.find("chunk"), std::string::npos) << error;
}

}  // namespace
