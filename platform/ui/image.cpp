/*
 * Draws a sprite, or a plain tinted quad when there is none, into its object's rect. drawnRect
 * works out the area covered, shrunk to keep the aspect or cut by the fill, and drawing and hit
 * testing share it, so the cut-off part takes no pointers. DrawContent places that area in the
 * world and then chooses sliced, tiled or a single quad by image type.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/render_context.h"
#include "platform/ui/quad_geometry.h"
#include "platform/ui/rect_transform.h"

namespace ui {

namespace {
// Canvas units are designed at 100 sprite pixels per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;
}  // namespace

// A sprite at 200 pixels per unit gives 0.5, and 0.25 with a multiplier of 2. A multiplier of 0 or
// less counts as 1.
float Image::unitsPerSpritePixel() const {
    float ppu = sprite ? sprite->pixelsPerUnit() : kReferencePixelsPerUnit;
    float mult = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    return kReferencePixelsPerUnit / (ppu * mult);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    float k = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
    // With both anchors at one point the size delta is the whole size; with stretched anchors the
    // parent's span would be added.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite->rect().width * k, sprite->rect().height * k});
}

engine::Rect Image::drawnRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    engine::Rect r = rt->rect();
    if (preserveAspect && sprite && type == ImageType::Simple && sprite->rect().height > 0 &&
        r.height > 0) {
        float spriteAspect = sprite->rect().width / sprite->rect().height;
        float rectAspect = r.width / r.height;
        // A 2:1 sprite in a 100 by 100 rect is drawn 50 high; a pivot y of 0.5 leaves 25 below it,
        // a pivot y of 0 puts it at the bottom.
        if (spriteAspect > rectAspect) {
            float h = r.width / spriteAspect;
            r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
        } else {
            float w = r.height * spriteAspect;
            r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
        }
    }
    if (type == ImageType::Filled) {
        // Origin 1 keeps the right or top part, other values the left or bottom. At 0.25 a 200
        // wide rect keeps 50 units.
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * f;
            r = {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
        } else {
            float h = r.height * f;
            r = {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
        }
    }
    return r;
}

void Image::DrawContent(engine::RenderContext& ctx, engine::Vec2 offset, engine::Color tint) {
    RectTransform* rt = rectTransform();
    if (!rt || tint.a <= 0) return;
    const engine::Mat4& m = rt->localToWorldMatrix();
    engine::Rect r = drawnRect();
    // A fill of 0 ends here, as does an empty rect, so the divisions by the full size below never
    // meet zero.
    if (r.width <= 0 || r.height <= 0) return;
    engine::Vec3 corners[4];
    RectToWorld(m, r, offset, corners);

    if (!sprite) {
        static constexpr engine::Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        ctx.DrawQuad(nullptr, corners, kUv, tint);
        return;
    }
    float worldPerPixel = unitsPerSpritePixel() * WorldUnitsPerLocalUnit(m);
    switch (type) {
        case ImageType::Sliced:
            // Without borders there is nothing to slice, and the sprite is drawn as one stretched
            // quad.
            if (sprite->border().any()) {
                ctx.DrawSpriteSliced(*sprite, corners, tint, worldPerPixel, fillCenter);
                return;
            }
            break;
        case ImageType::Tiled:
            ctx.DrawSpriteTiled(*sprite, corners, tint, worldPerPixel);
            return;
        default:
            break;
    }
    engine::Rect uv = sprite->uvRect();
    if (type == ImageType::Filled) {
        // Cut the texture where the rect was cut, so the picture is revealed, not squeezed.
        engine::Rect full = rt->rect();
        // Filled to 0.25 from the right, a 200 wide rect starts 150 in, so u runs from 0.75 to 1.
        // These are fractions of the sprite's own uv rect, not of the texture.
        float u0 = (r.xMin() - full.xMin()) / full.width,
              u1 = (r.xMax() - full.xMin()) / full.width;
        float v0 = (r.yMin() - full.yMin()) / full.height,
              v1 = (r.yMax() - full.yMin()) / full.height;
        uv = {uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0),
              uv.height * (v1 - v0)};
    }
    // Same corner order as kUv: lower left, lower right, upper right, upper left.
    const engine::Vec2 uvs[4] = {{uv.xMin(), uv.yMin()},
                                 {uv.xMax(), uv.yMin()},
                                 {uv.xMax(), uv.yMax()},
                                 {uv.xMin(), uv.yMax()}};
    ctx.DrawQuad(sprite->texture(), corners, uvs, tint);
}

bool Image::IsRaycastLocationValid(engine::Vec2 p) const {
    engine::Rect r = drawnRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace ui
