/*
 * Draws a textured quad over the object's rect and can resize that rect to the texture's pixel
 * size.
 */
#include "platform/ui/raw_image.h"

#include "platform/render/render_context.h"
#include "platform/ui/quad_geometry.h"
#include "platform/ui/rect_transform.h"

namespace ui {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // With both anchors on one point the size delta is the full size: a 256 pixel wide texture
    // with a uv width of 0.5 gives a rect 128 wide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

void RawImage::DrawContent(engine::RenderContext& ctx, engine::Vec2 offset, engine::Color tint) {
    RectTransform* rt = rectTransform();
    if (!rt || tint.a <= 0 || rt->rect().empty()) return;
    engine::Vec3 corners[4];
    RectToWorld(rt->localToWorldMatrix(), rt->rect(), offset, corners);
    const engine::Rect& u = uvRect;
    const engine::Vec2 uvs[4] = {
        {u.xMin(), u.yMin()}, {u.xMax(), u.yMin()}, {u.xMax(), u.yMax()}, {u.xMin(), u.yMax()}};
    ctx.DrawQuad(texture.get(), corners, uvs, tint);
}

}  // namespace ui
