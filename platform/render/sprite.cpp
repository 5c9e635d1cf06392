/*
 * Cuts a rectangle out of a shared texture and derives pivot, world bounds and texture coordinates
 * from it. Create clamps its input once, so the getters can divide by a scale above zero.
 */
#include "platform/render/sprite.h"

#include <algorithm>

#include "platform/render/texture2d.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect,
                                       Vec2 pivotNormalised, float pixelsPerUnit,
                                       SpriteBorder border) {
    if (!texture) return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    const float tw = float(texture->width()), th = float(texture->height());
    // A rect reaching outside the texture is cut to it, so UVs never sample past the edge.
    float x0 = std::clamp(rect.x, 0.0f, tw), y0 = std::clamp(rect.y, 0.0f, th);
    // Clamping from x0 and y0 upwards keeps the size from going negative: x 120, width 20 on a
    // 100-wide texture gives an empty rect at 100.
    float x1 = std::clamp(rect.xMax(), x0, tw), y1 = std::clamp(rect.yMax(), y0, th);
    sprite->rect_ = Rect::MinMax(x0, y0, x1, y1);
    sprite->pivot_ = {pivotNormalised.x * sprite->rect_.width,
                      pivotNormalised.y * sprite->rect_.height};
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    auto nonNegative = [](float v) { return std::max(0.0f, v); };
    sprite->border_ = {nonNegative(border.left), nonNegative(border.bottom),
                       nonNegative(border.right), nonNegative(border.top)};
    sprite->texture_ = std::move(texture);
    return sprite;
}

Texture2D* Sprite::texture2D() const {
    return dynamic_cast<Texture2D*>(texture_.get());
}

Vec2 Sprite::pivotNormalised() const {
    // An axis cut to zero size has no ratio left to recover, so it reports the centre.
    return {rect_.width > 0 ? pivot_.x / rect_.width : 0.5f,
            rect_.height > 0 ? pivot_.y / rect_.height : 0.5f};
}

Rect Sprite::bounds() const {
    // A 64-pixel width with a centred pivot at 100 pixels per unit gives x -0.32 and width 0.64.
    return {-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_, rect_.width / pixelsPerUnit_,
            rect_.height / pixelsPerUnit_};
}

Rect Sprite::uvRect() const {
    const float tw = float(texture_->width()), th = float(texture_->height());
    return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

}  // namespace engine
