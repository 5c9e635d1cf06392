// Fitting images to their sprites: into a box, to a height, and as a wallpaper.
#include "shell/look/picture_fit.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/core/app.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::Vec2;

std::shared_ptr<engine::Sprite> SpriteOfSize(int w, int h, const char* name = "sprite",
                                             float ppu = 100) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h),
                                         {0, 0, float(w), float(h)}, {0.5f, 0.5f}, ppu);
    sprite->SetName(name);
    return sprite;
}

class PictureFit : public ::testing::Test {
protected:
    PictureFit() {
        image = ui::CreateUIObject("picture")->AddComponent<ui::Image>();
        image->rectTransform()->SetSizeDelta({37, 41});  // anything the fit must replace
    }
    Vec2 Size() const { return image->rectTransform()->sizeDelta(); }

    engine::App app;
    ui::Image* image = nullptr;
};

struct FitCase {
    Vec2 sprite;
    Vec2 box;
    Vec2 fitted;        // into the box
    Vec2 fittedHeight;  // to the box's height
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.sprite.x << "x" << c.sprite.y << " into " << c.box.x << "x" << c.box.y;
}

class PictureFitCases : public PictureFit, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PictureFitCases, KeepsTheSpritesAspect) {
    const FitCase& c = GetParam();
    image->sprite = SpriteOfSize(int(c.sprite.x), int(c.sprite.y));
    look::SetAutoScaleImage(image, c.box);
    EXPECT_EQ(Size(), c.fitted);
    look::SetAutoScaleImageHeight(image, c.box);
    EXPECT_EQ(Size(), c.fittedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PictureFitCases,
    ::testing::Values(FitCase{{200, 100}, {100, 100}, {100, 50}, {200, 100}},  // wide sprite
                      FitCase{{100, 200}, {100, 100}, {50, 100}, {50, 100}},   // tall sprite
                      FitCase{{50, 25}, {300, 300}, {300, 150}, {600, 300}},   // grows too
                      FitCase{{40, 40}, {80, 20}, {20, 20}, {20, 20}},         // short box
                      FitCase{{64, 32}, {128, 64}, {128, 64}, {128, 64}}));    // exact fit

// Without a usable sprite the aspect is unknown: the image collapses to nothing.
TEST_F(PictureFit, ASpritelessImageGetsNoSize) {
    look::SetAutoScaleImage(image, {100, 100});
    EXPECT_EQ(Size(), Vec2(0, 0));
    image->rectTransform()->SetSizeDelta({37, 41});
    look::SetAutoScaleImageHeight(image, {100, 100});
    EXPECT_EQ(Size(), Vec2(0, 0));
    look::SetAutoScaleImage(nullptr, {100, 100});  // nothing to size, nothing breaks
}

TEST_F(PictureFit, ATiledWallpaperCoversTheWholeBackdrop) {
    image->pixelsPerUnitMultiplier = 3;
    auto wallpaper = SpriteOfSize(64, 32, "wallpaper_tiled_003");
    EXPECT_EQ(look::SetWallPapertBack(wallpaper, image), Vec2(2048, 1024));
    EXPECT_EQ(image->sprite, wallpaper);
    EXPECT_EQ(image->type, ui::ImageType::Tiled);
    EXPECT_EQ(image->pixelsPerUnitMultiplier, 1);
    EXPECT_EQ(Size(), Vec2(2048, 1024));
}

TEST_F(PictureFit, AnyOtherWallpaperShowsPlainlyAtItsNativeSize) {
    image->type = ui::ImageType::Tiled;  // left over from a tiled wallpaper before it
    auto wallpaper = SpriteOfSize(300, 200, "wallpaper_002");
    EXPECT_EQ(look::SetWallPapertBack(wallpaper, image), Vec2(300, 200));
    EXPECT_EQ(image->sprite, wallpaper);
    EXPECT_EQ(image->type, ui::ImageType::Simple);
    // Native size counts sprite pixels at the sprite's own density.
    EXPECT_EQ(look::SetWallPapertBack(SpriteOfSize(300, 200, "dense", 200), image), Vec2(150, 100));
}

TEST_F(PictureFit, AMissingWallpaperChangesNothing) {
    auto before = SpriteOfSize(10, 10, "before");
    image->sprite = before;
    EXPECT_EQ(look::SetWallPapertBack(nullptr, image), Vec2(0, 0));
    EXPECT_EQ(image->sprite, before);
    EXPECT_EQ(Size(), Vec2(37, 41));
}

}  // namespace
