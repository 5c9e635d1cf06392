/*
 * Converts between screen pixels and rect space by casting a ray along z onto the rect's plane.
 * The containment test builds on the local point conversion, which builds on the world one, so a
 * null or edge-on rect is refused in one place and the failure passes up. Outputs are not written
 * on failure. Without a camera, world units are pixels and only y is flipped.
 */
#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace ui {

namespace {
engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(engine::Vec3 a, engine::Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              engine::Vec2 screen,
                                                              const engine::Camera* camera,
                                                              engine::Vec3& world) {
    // The callers rely on this check: they touch the rect only after this method has succeeded.
    if (!rect) return false;
    // Orthographic views: every ray runs along +z through the point under the pixel.
    engine::Vec3 origin = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                                 : engine::Vec3{screen.x, engine::Screen::height() - screen.y, 0};
    const engine::Vec3 dir{0, 0, 1};
    const engine::Mat4& m = rect->localToWorldMatrix();
    engine::Vec3 planePoint = m.Translation();
    // The local x and y axes in world space span the rect's plane. Their cross product is not
    // normalised, since its length cancels out in the division for t.
    engine::Vec3 normal = Cross(m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}));
    float facing = Dot(dir, normal);
    // Near zero when the plane is edge-on, and also when the rect is scaled to zero on either
    // axis. Dividing by it would give a useless point.
    if (std::fabs(facing) < 1e-12f) return false;
    // May be negative: a plane behind the ray's start still counts as a hit.
    float t = Dot(planePoint - origin, normal) / facing;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              engine::Vec2 screen,
                                                              const engine::Camera* camera,
                                                              engine::Vec2& local) {
    engine::Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect->InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        engine::Vec2 screen,
                                                        const engine::Camera* camera) {
    engine::Vec2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, p)) return false;
    // Comparing in local space makes the test hold for rotated and scaled rects, with no need for
    // their world corners.
    const engine::Rect& r = rect->rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

engine::Vec2 RectTransformUtility::WorldToScreenPoint(const engine::Camera* camera,
                                                      engine::Vec3 world) {
    if (camera) return camera->WorldToScreenPoint(world).xy();
    // On a screen 1080 high, world y 980 becomes screen y 100; the same flip is undone in the
    // conversion from screen to world.
    return {world.x, engine::Screen::height() - world.y};
}

}  // namespace ui
