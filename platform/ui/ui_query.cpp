/*
 * Maps UI objects to screen rects by projecting their world corners through their canvas's camera.
 * The visible rect starts from the full one and shrinks at each active clip region found on the
 * way up the hierarchy. The scroll view search climbs the same parent chain.
 */
#include "platform/ui/ui_query.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_region.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scroll_rect.h"

namespace ui {

namespace {
engine::Rect Bounds(const engine::Vec3 corners[4], const engine::Camera* cam) {
    // Inverted limits, so the first corner replaces all four. A rotated rect gets the upright box
    // around it.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        engine::Vec2 s = RectTransformUtility::WorldToScreenPoint(cam, corners[i]);
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return engine::Rect::MinMax(x0, y0, x1, y1);
}
}  // namespace

const engine::Camera* ViewCameraOf(const engine::SceneObject* o) {
    Canvas* c = CanvasOf(o);
    return c ? c->rootCanvas()->eventCamera() : nullptr;
}

bool ScreenRectOf(const engine::SceneObject* o, engine::Rect& out) {
    RectTransform* rt = RectOf(o);
    if (!rt) return false;
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    out = Bounds(corners, ViewCameraOf(o));
    return true;
}

engine::Rect VisibleScreenRectOf(const engine::SceneObject* o) {
    engine::Rect r;
    if (!ScreenRectOf(o, r)) return {};
    const engine::Camera* cam = ViewCameraOf(o);
    // Starts at the object itself, so its own clip region counts too. A rect spanning x 0 to 100
    // under a clip from 40 to 200 keeps 40 to 100.
    for (const engine::SceneObject* p = o; p; p = p->parent()) {
        // An inactive object or ancestor gives a zero-sized rect that keeps the position.
        if (!p->activeInHierarchy()) return {r.x, r.y, 0, 0};
        for (auto& c : p->components()) {
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            auto* clip = dynamic_cast<const ClipRegion*>(c.get());
            if (!clip || !clip->clipping()) continue;
            engine::Vec3 corners[4];
            clip->GetClipCorners(corners);
            r = r.Intersect(Bounds(corners, cam));
        }
    }
    return r;
}

ScrollRect* ScrollViewHolding(const engine::SceneObject* o) {
    for (const engine::SceneObject* p = o ? o->parent() : nullptr; p; p = p->parent()) {
        auto* s = p->GetComponent<ScrollRect>();
        if (!s || !s->content) continue;
        engine::SceneObject* content = s->content->sceneObject();
        // An object beside the content, such as a scrollbar, is not held by this view, so the
        // search goes on to an outer one.
        if (content == o || o->IsChildOf(content)) return s;
    }
    return nullptr;
}

}  // namespace ui
