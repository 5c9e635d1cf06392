#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world unit), and an
// optional 9-slice border.
#include <memory>

#include "platform/core/math.h"
#include "platform/render/rect.h"
#include "platform/render/texture.h"

namespace engine {

class Texture2D;

// Pixels kept unstretched at each edge when the sprite is 9-sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite : public Asset {
public:
    // `rect` in texture pixels (lower-left origin), clamped into the texture; the pivot is
    // normalised over the rect ((0, 0) its lower-left corner). A non-positive ppu becomes 100.
    // Null without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivotNormalised = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    Texture* texture() const { return texture_.get(); }
    // The texture when it keeps CPU pixels (readable), else null.
    Texture2D* texture2D() const;

    const Rect& rect() const { return rect_; }
    // Pixels from the rect's lower-left corner.
    Vec2 pivot() const { return pivot_; }
    Vec2 pivotNormalised() const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }

    // Local bounds in world units with the pivot at the origin.
    Rect bounds() const;
    // Texture coordinates of the rect, (0, 0) the texture's lower-left corner.
    Rect uvRect() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
};

}  // namespace engine
