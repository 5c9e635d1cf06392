#pragma once
// Sizing an image to its sprite, as every list and popup of the game shows its pictures.
#include <memory>

#include "platform/core/math.h"

namespace engine {
class Sprite;
}

namespace ui {
class Image;
}

namespace look {

// Sizes the image to fit its sprite into the box, keeping the sprite's aspect.
void SetAutoScaleImage(ui::Image* img, engine::Vec2 size);
// Sizes the image to the box's height, keeping the sprite's aspect.
void SetAutoScaleImageHeight(ui::Image* img, engine::Vec2 size);
// Shows a wallpaper: "tiled" sprites tile a 2048x1024 area, others show at native size.
// Returns the image's resulting size; (0, 0) and no change without a sprite.
engine::Vec2 SetWallPapertBack(const std::shared_ptr<engine::Sprite>& spr, ui::Image* img_simple);

}  // namespace look
