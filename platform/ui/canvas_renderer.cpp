/*
 * Draws a UI tree depth first: an object's own graphics, then its children in order, so later ones
 * cover earlier ones. An inactive object ends the walk for its whole subtree.
 */
#include "platform/ui/canvas_renderer.h"

#include "platform/core/scene_object.h"
#include "platform/render/render_context.h"
#include "platform/ui/clip_region.h"
#include "platform/ui/graphic.h"

namespace ui {

namespace {
// The first enabled region that is clipping wins; further ones on the same object are ignored.
const ClipRegion* ActiveClip(const engine::SceneObject& o) {
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* clip = dynamic_cast<const ClipRegion*>(c.get())) {
            if (clip->clipping()) return clip;
        }
    }
    return nullptr;
}
}  // namespace

void DrawCanvasTree(engine::SceneObject& o, engine::RenderContext& ctx) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return;
    const ClipRegion* clip = ActiveClip(o);
    if (clip) {
        engine::Vec3 corners[4];
        clip->GetClipCorners(corners);
        ctx.PushClip(corners);
    }
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Draw(ctx);
    }
    for (auto& child : o.children()) DrawCanvasTree(*child, ctx);
    // Tests the pointer found at the start, so each push gets exactly one pop even if the region's
    // state changes while drawing.
    if (clip) ctx.PopClip();
}

}  // namespace ui
