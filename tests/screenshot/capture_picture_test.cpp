// What a capture takes from the screen, how its pixels reach a file, and the gallery names.
#include "screenshot/capture_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/png_codec.h"

namespace capture_picture_test {
namespace {

using screenshot::CaptureArea;

TEST(CaptureArea, FullScreenTakesAllAndTheSquareIsTheCentredOneOfTheShorterSide) {
    struct Case {
        int w, h;
        bool full;
        CaptureArea want;
    };
    const Case cases[] = {
        {1280, 720, true, {0, 0, 1280, 720}},
        {1280, 720, false, {280, 0, 720, 720}},
        // A tall phone: rows 420 to 1499 from the bottom.
        {1080, 1920, false, {0, 420, 1080, 1080}},
        {1080, 1920, true, {0, 0, 1080, 1920}},
        {1081, 1920, false, {0, 419, 1081, 1081}},
        {800, 800, false, {0, 0, 800, 800}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screenshot::CaptureAreaFor(c.w, c.h, c.full), c.want)
            << c.w << "x" << c.h << (c.full ? " full" : " square");
    }
}

TEST(CaptureArea, TheGalleryNameLeavesTheNumberToTheGalleryAndStampsTheLocalTime) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 1;
    local.tm_hour = 9;
    local.tm_min = 3;
    local.tm_sec = 7;
    EXPECT_EQ(screenshot::GalleryFileName("Tavo Town", local),
              "Tavo Town_Capture{0}_2024-05-01_09-03-07.png");
    EXPECT_EQ(screenshot::GalleryAlbum("Tavo Town"), "Tavo Town Captures");
}

// The texture counts rows from the bottom, the file from the top; a capture is opaque.
TEST(CaptureArea, AWrittenCaptureHasTheTexturesTopRowFirstAndNoTransparency) {
    auto shown = std::make_shared<engine::Texture2D>(2, 2);
    engine::Texture2D& texture = *shown;
    texture.SetPixel32(0, 0, {10, 20, 30, 0});     // bottom left, transparent
    texture.SetPixel32(1, 0, {40, 50, 60, 255});
    texture.SetPixel32(0, 1, {200, 0, 0, 128});    // top left
    texture.SetPixel32(1, 1, {0, 200, 0, 255});
    const std::vector<engine::Color32> before = texture.pixels32();
    const auto file = std::filesystem::temp_directory_path() /
                      ("capture_picture_" + std::to_string(::getpid()) + ".png");
    auto picture = screenshot::PictureOf(shown);
    shown.reset();  // the window closes while the file is written: the picture holds on
    ASSERT_TRUE(engine::PngFileWriter::EncodeAndWrite(file.string(), picture));
    // The file is opaque, the texture (still shown in its window) is not changed.
    EXPECT_EQ(texture.pixels32(), before);

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(engine::DecodePNG(png, w, h, rgba, engine::RowOrder::TopFirst, error)) << error;
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    const std::vector<std::uint8_t> want = {200, 0,  0,  255, 0,  200, 0,  255,
                                            10,  20, 30, 255, 40, 50,  60, 255};
    EXPECT_EQ(rgba, want);
}

}  // namespace
}  // namespace capture_picture_test
