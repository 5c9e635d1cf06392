// Sizing an image to its sprite: fitted into a box, fitted to a height, or as a wallpaper.
#include "shell/look/picture_fit.h"

#include <algorithm>
#include <optional>

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

// The sprite's pixel size, or nothing for a missing or empty sprite (its aspect is unknown,
// and a zero size would turn the fit into a division by zero).
std::optional<engine::Vec2> SpritePixelSize(const ui::Image* img) {
    if (!img->sprite) return std::nullopt;
    const engine::Rect& r = img->sprite->rect();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return engine::Vec2{r.width, r.height};
}

void SetImageSize(ui::Image* img, engine::Vec2 size) {
    if (ui::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(size);
}

}  // namespace

namespace look {

void SetAutoScaleImage(ui::Image* img, engine::Vec2 size) {
    if (!img) return;
    engine::Vec2 fitted{0, 0};
    if (auto wh = SpritePixelSize(img)) {
        float f = std::min(size.x / wh->x, size.y / wh->y);
        fitted = *wh * f;
    }
    SetImageSize(img, fitted);
}

void SetAutoScaleImageHeight(ui::Image* img, engine::Vec2 size) {
    if (!img) return;
    engine::Vec2 fitted{0, 0};
    if (auto wh = SpritePixelSize(img)) fitted = *wh * (size.y / wh->y);
    SetImageSize(img, fitted);
}

engine::Vec2 SetWallPapertBack(const std::shared_ptr<engine::Sprite>& spr, ui::Image* img_simple) {
    if (!spr || !img_simple) return {0, 0};
    img_simple->sprite = spr;
    if (spr->name().find("tiled") != std::string::npos) {
        img_simple->type = ui::ImageType::Tiled;
        img_simple->pixelsPerUnitMultiplier = 1;
        SetImageSize(img_simple, {2048, 1024});
    } else {
        img_simple->type = ui::ImageType::Simple;
        img_simple->SetNativeSize();
    }
    ui::RectTransform* rt = img_simple->rectTransform();
    return rt ? rt->rect().size() : engine::Vec2{0, 0};
}

}  // namespace look
