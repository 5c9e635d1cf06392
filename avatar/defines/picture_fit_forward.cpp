// Defines' picture fitting is the look's: these keep the call form the screens use.
#include "avatar/defines/defines.h"
#include "shell/look/picture_fit.h"

void Defines::SetAutoScaleImage(ui::Image* img, engine::Vec2 size) {
    look::SetAutoScaleImage(img, size);
}

void Defines::SetAutoScaleImageHeight(ui::Image* img, engine::Vec2 size) {
    look::SetAutoScaleImageHeight(img, size);
}

engine::Vec2 Defines::SetWallPapertBack(const std::shared_ptr<engine::Sprite>& spr,
                                        ui::Image* img_simple) {
    return look::SetWallPapertBack(spr, img_simple);
}
