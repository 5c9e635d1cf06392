// Defines' picture fitting reaches the look's: each of the three calls lands on its own fit.
#include <gtest/gtest.h>

#include <memory>

#include "avatar/defines/defines.h"
#include "platform/core/app.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::Vec2;

std::shared_ptr<engine::Sprite> SpriteOfSize(int w, int h, const char* name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h),
                                         {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100);
    sprite->SetName(name);
    return sprite;
}

TEST(DefinesPictureFit, EachCallFitsAsTheLookDoes) {
    engine::App app;
    auto* image = ui::CreateUIObject("picture")->AddComponent<ui::Image>();
    image->sprite = SpriteOfSize(200, 100, "wide");
    // A wide sprite tells the two fits apart: into the box halves the height, to the box's
    // height keeps the width.
    Defines::SetAutoScaleImage(image, {100, 100});
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vec2(100, 50));
    Defines::SetAutoScaleImageHeight(image, {100, 100});
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vec2(200, 100));
    EXPECT_EQ(Defines::SetWallPapertBack(SpriteOfSize(64, 32, "wallpaper_tiled_001"), image),
              Vec2(2048, 1024));
}

}  // namespace
