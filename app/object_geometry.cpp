// Where objects show on screen, for scripts and the dump.
#include <algorithm>

#include "app/object_lookup.h"
#include "platform/core/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_region.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace app {

namespace {

engine::Rect Bounds(const engine::Vec2 pts[4]) {
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, pts[i].x);
        x1 = std::max(x1, pts[i].x);
        y0 = std::min(y0, pts[i].y);
        y1 = std::max(y1, pts[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

const engine::Camera* CameraFor(const engine::SceneObject& o) {
    ui::Canvas* canvas = ui::CanvasOf(&o);
    return canvas && canvas->rootCanvas() ? canvas->rootCanvas()->eventCamera() : nullptr;
}

engine::Rect ScreenBoundsOf(const engine::Vec3 world[4], const engine::Camera* camera) {
    engine::Vec2 pts[4];
    for (int i = 0; i < 4; ++i) pts[i] = ui::RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    return Bounds(pts);
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject& object) {
    const ui::RectTransform* rt = ui::RectOf(&object);
    if (!rt) return std::nullopt;
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return ScreenBoundsOf(corners, CameraFor(object));
}

std::optional<engine::Rect> VisibleRectOf(const engine::SceneObject& object) {
    std::optional<engine::Rect> rect = ScreenRectOf(object);
    if (!rect) return std::nullopt;
    const engine::Camera* camera = CameraFor(object);
    for (const engine::SceneObject* a = object.parent(); a; a = a->parent()) {
        for (auto& c : a->components()) {
            auto* clip = dynamic_cast<const ui::ClipRegion*>(c.get());
            if (!clip || c->IsDestroyed() || !clip->clipping()) continue;
            engine::Vec3 corners[4];
            clip->GetClipCorners(corners);
            *rect = Intersect(*rect, ScreenBoundsOf(corners, camera));
        }
    }
    return rect;
}

}  // namespace app
