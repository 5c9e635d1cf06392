#pragma once
// The drawing surface a renderable sees: the current view (a camera's orthographic view, or
// the screen-overlay view) and the draw calls. Screen points here count pixels of the target
// from its TOP-left corner, as input and scripts do; world and texture space have y up.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color.h"
#include "platform/render/rect.h"

namespace engine {

class Camera;
class Renderer;
class Sprite;
class Texture;

// The 2D affine map from world units to target pixels (top-left origin).
struct ViewTransform {
    // px = m[0][0] * x + m[0][1] * y + m[0][2];  py = m[1][0] * x + m[1][1] * y + m[1][2]
    float m[2][3] = {{1, 0, 0}, {0, 1, 0}};
    Vec2 Apply(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2]};
    }
    ViewTransform Inverse() const;
};

class RenderContext {
public:
    // --- The view -----------------------------------------------------------------------
    // Pixel size of the target being drawn (the screen, or a camera's render texture).
    Vec2 screenSize() const { return {float(targetWidth_), float(targetHeight_)}; }
    Vec2 WorldToScreen(Vec3 world) const { return view_.Apply(world); }
    // The camera of this pass; null in the screen-overlay pass.
    const Camera* camera() const { return camera_; }
    bool isScreenOverlay() const { return camera_ == nullptr; }
    // Target pixels per world unit (vertical), for code that wants crisp edges.
    float pixelsPerUnit() const;

    // --- Drawing ------------------------------------------------------------------------
    // A quad: corners lower-left, lower-right, upper-right, upper-left; uv (0, 0) is the
    // texture's lower-left. A null texture fills with the tint.
    void DrawQuad(const Texture* texture, const Vec3 world[4], const Vec2 uv[4], Color tint);
    // The sprite placed by its pivot and pixels per unit, through `localToWorld`. Flips mirror
    // about the pivot.
    void DrawSprite(const Sprite& sprite, const Mat4& localToWorld, Color tint, bool flipX = false,
                    bool flipY = false);
    // Fills the quad (corners as DrawQuad) with the sprite 9-sliced: corners keep their size,
    // edges stretch along one axis, the centre along both. `unitsPerPixel` is the world size
    // of one sprite pixel (borders shrink evenly when the quad is too small for them).
    void DrawSpriteSliced(const Sprite& sprite, const Vec3 corners[4], Color tint,
                          float unitsPerPixel, bool fillCenter = true);
    // Fills the quad with the sprite repeated at its natural size (`unitsPerPixel` world units
    // per sprite pixel) from the lower-left corner, cutting the last row and column. A sprite
    // with a border keeps its corners and tiles its edges and centre.
    void DrawSpriteTiled(const Sprite& sprite, const Vec3 corners[4], Color tint,
                         float unitsPerPixel);
    // Clips later draws to the screen-aligned bounds of these world corners, intersected with
    // the current clip. Every push needs its pop.
    void PushClip(const Vec3 world[4]);
    void PopClip();
    // The current clip in target pixels, top-left origin.
    RectInt currentClip() const;

private:
    friend class Renderer;
    RenderContext() = default;

    Renderer* renderer_ = nullptr;
    const Camera* camera_ = nullptr;
    ViewTransform view_;
    float unitsToPixels_ = 1;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::vector<RectInt> clips_;  // the first entry is the viewport
};

}  // namespace engine
