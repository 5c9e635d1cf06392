// The player's window: icon pixels the right way up, and a smallest size whatever the icon.
#include "app/game_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/app.h"
#include "platform/render/render_loaders.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"
#include "tests/support/resource_folder.h"

namespace {

TEST(GameWindow, IconSurfaceHasTheTopRowFirst) {
    engine::App app;
    // Pixel (0, 0) of a texture is its lower-left corner.
    engine::Texture2D texture(2, 3);
    // Red carries the column and green the row, so a flip or a swapped channel shows up: pixel (1,
    // 2) is 10, 40, 7, 200. Alpha is below 255 so that a copy forcing it opaque fails.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            texture.SetPixel32(x, y, engine::Color32{uint8_t(10 * x), uint8_t(20 * y), 7, 200});
    app::SurfacePtr surface = app::SurfaceFromTexture(texture);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 2);
    ASSERT_EQ(surface->h, 3);
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 2; ++x) {
            // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width times 4.
            const auto* px =
                static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
            // Surface row 0 is the top, which is y 2 in the texture, so its green is 40; row 2
            // matches y 0.
            engine::Color32 want = texture.GetPixel32(x, 2 - row);
            EXPECT_EQ(px[0], want.r) << x << "," << row;
            EXPECT_EQ(px[1], want.g) << x << "," << row;
            EXPECT_EQ(px[2], want.b) << x << "," << row;
            EXPECT_EQ(px[3], want.a) << x << "," << row;
        }
    }
}

enum class Icon { Good, Missing, Garbage, Truncated };

struct IconCase {
    const char* name;
    Icon icon;
    bool warned;
};

// Gives each case a hidden window of its own, so a minimum size set in one case cannot carry over
// to the next.
class GameWindowIcon : public ::testing::TestWithParam<IconCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("t", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // GoogleTest still calls TearDown when an assertion in SetUp fails, so the window may be
        // null here.
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window_ = nullptr;
};

TEST_P(GameWindowIcon, SetsTheMinimumSizeAndWarnsOnlyWithoutAnIcon) {
    const IconCase& c = GetParam();
    engine::App app;
    auto log = std::make_shared<engine::CaptureSink>();
    app.log().AddSink(log, true);
    testsupport::ResourceFolder folder;
    const std::string file = std::string(app::kWindowIconPath) + ".png";
    // Missing writes no file at all. Truncated first needs a valid picture, which is then cut in
    // half.
    if (c.icon == Icon::Good || c.icon == Icon::Truncated) folder.WritePng(file, 16, 16);
    if (c.icon == Icon::Truncated) {
        const std::string png = folder.Read(file);
        // The first half still begins with the PNG signature, so the damage only shows once the
        // rest is decoded.
        folder.Write(file, png.substr(0, png.size() / 2));
    }
    // A correct signature followed by plain text: checking the first eight bytes alone would take
    // this for a picture.
    if (c.icon == Icon::Garbage) folder.Write(file, "\x89PNG\r\n\x1a\n not a picture");
    engine::ResourceCatalogue catalogue(folder.path());
    engine::RegisterRenderLoaders(catalogue);

    app::DressGameWindow(*window_, catalogue);

    // SDL reports 0 by 0 for a window with no minimum, so these checks fail if the size is skipped
    // when the icon cannot be loaded.
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window_, &w, &h);
    EXPECT_EQ(w, app::kMinimumWindowWidth);
    EXPECT_EQ(h, app::kMinimumWindowHeight);
    // Compared with the flag rather than just expected, so a good icon that still logs the warning
    // fails too.
    EXPECT_EQ(log->Contains("Window: no icon from ui/app_icon; the window keeps the system's"),
              c.warned);
}

INSTANTIATE_TEST_SUITE_P(Icons, GameWindowIcon,
                         ::testing::Values(IconCase{"Good", Icon::Good, false},
                                           IconCase{"Missing", Icon::Missing, true},
                                           IconCase{"Garbage", Icon::Garbage, true},
                                           IconCase{"Truncated", Icon::Truncated, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
