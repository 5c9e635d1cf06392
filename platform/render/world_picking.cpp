/*
 * Projects sprite bounds through cameras to screen quads, and uses those quads to report where an
 * object shows and which object lies under a point. The corner and rectangle queries use the last
 * drawing camera that shows the object's layer, while PickAt tries each screen camera whose mask
 * and viewport fit. Nothing is cached: the camera list is gathered again from the current app's
 * objects on each query.
 */
#include "platform/render/world_picking.h"

#include <algorithm>
#include <utility>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/layers.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

namespace {

// Null unless the renderer is active and has a sprite, so callers may use r->sprite without a test
// of their own.
SpriteRenderer* DrawnSprite(const SceneObject& o) {
    auto* r = o.GetComponent<SpriteRenderer>();
    return r && r->isActiveAndEnabled() && r->sprite ? r : nullptr;
}

// Every camera that draws to the screen, in the order they draw: by depth, ties in tree order.
std::vector<const Camera*> ScreenCameras(const App& app) {
    std::vector<const Camera*> cameras;
    app.ForEachObject(
        [&](SceneObject* o) {
            auto* cam = o->GetComponent<Camera>();
            if (cam && cam->isActiveAndEnabled() && !cam->targetTexture) cameras.push_back(cam);
        },
        false);
    // The stable sort keeps cameras of equal depth in the order they were visited, which PickAt
    // relies on when it compares camera indices.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

const Camera* LastCameraShowing(const std::vector<const Camera*>& cameras, int layer) {
    const Camera* last = nullptr;
    for (const Camera* cam : cameras) {
        // The list is in drawing order, so the last match overwrites earlier ones and is the
        // camera drawn on top.
        if (cam->cullingMask & LayerMask::Bit(layer)) last = cam;
    }
    return last;
}

bool CornersThrough(const SceneObject& o, const SpriteRenderer& r, const Camera& cam,
                    Vec2 (&corners)[4]) {
    const Rect b = r.sprite->bounds();
    float x0 = b.xMin(), x1 = b.xMax(), y0 = b.yMin(), y1 = b.yMax();
    // Mirrored about the pivot, as drawing mirrors.
    if (r.flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    // Swapping and negating keeps the lower bound first: -10..30 becomes -30..10, the mirror image
    // about zero.
    if (r.flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
    const Mat4& m = o.transform()->localToWorldMatrix();
    const Vec3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    // Corners go through the object's matrix one by one, so a rotated sprite gives a tilted quad,
    // in order around its edge as QuadHolds needs.
    for (int i = 0; i < 4; ++i) corners[i] = cam.WorldToScreenPoint(m.MultiplyPoint(local[i])).xy();
    return true;
}

// Inside the convex quad, whichever way round its corners go.
bool QuadHolds(const Vec2 (&q)[4], Vec2 p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        // The sign tells on which side of the edge p lies. For a square from (0,0) to (10,10), the
        // point (5,5) gives 50 at each edge, whereas (15,5) gives 50 at the first and -50 at the
        // second, so it is outside.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    // A point exactly on an edge gives zero, which sets neither flag, so borders count as inside.
    return !(anyPositive && anyNegative);
}

}  // namespace

const Camera* ScreenCameraOf(const SceneObject& object) {
    App* app = App::TryCurrent();
    return app ? LastCameraShowing(ScreenCameras(*app), object.layer()) : nullptr;
}

bool SpriteScreenCorners(const SceneObject& object, Vec2 (&corners)[4]) {
    SpriteRenderer* r = DrawnSprite(object);
    const Camera* cam = r ? ScreenCameraOf(object) : nullptr;
    // When there is no sprite or no camera the && stops early and leaves corners unwritten.
    return cam && CornersThrough(object, *r, *cam, corners);
}

bool SpriteScreenRect(const SceneObject& object, Rect& out) {
    Vec2 c[4];
    if (!SpriteScreenCorners(object, c)) return false;
    // Starts from a real corner and widens over all four, since after rotation or mirroring any of
    // them may be the leftmost or topmost.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    out = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

SceneObject* WorldPicker::PickAt(Vec2 screenPoint) const {
    App* app = App::TryCurrent();
    if (!app) return nullptr;
    const std::vector<const Camera*> cameras = ScreenCameras(*app);
    // Drawing order: cameras in drawing order, then sorting order, then tree order; the last
    // drawn that holds the point is on top.
    struct Key {
        size_t camera;
        int order;
        int tree;
        // Camera outranks sorting order, which outranks tree position: {1, 0, 5} beats {0, 100,
        // 9}.
        bool operator>(const Key& o) const {
            if (camera != o.camera) return camera > o.camera;
            return order != o.order ? order > o.order : tree > o.tree;
        }
    };
    SceneObject* best = nullptr;
    Key bestKey{};
    int tree = 0;
    app->ForEachObject(
        [&](SceneObject* o) {
            const int index = tree++;
            SpriteRenderer* r = DrawnSprite(*o);
            // Only the renderer's colour is tested for transparency; clear pixels inside the
            // sprite's picture still count as a hit.
            if (!r || r->color.a <= 0) return;
            // An object may show through several cameras; each hit competes with its own key, so
            // the latest camera counts.
            for (size_t i = 0; i < cameras.size(); ++i) {
                const Camera* cam = cameras[i];
                if (!(cam->cullingMask & LayerMask::Bit(o->layer()))) continue;
                RectInt vp = cam->pixelRect();
                // A quad can reach past its camera's viewport, and the part outside must not be
                // picked.
                if (!vp.Contains(int(screenPoint.x), int(screenPoint.y))) continue;
                Vec2 corners[4];
                if (!CornersThrough(*o, *r, *cam, corners) || !QuadHolds(corners, screenPoint))
                    continue;
                Key key{i, r->sortingOrder(), index};
                if (!best || key > bestKey) best = o, bestKey = key;
            }
        },
        false);
    return best;
}

SceneObject* WorldPicker::Pick(const App& app, Vec2 screenPoint) {
    if (WorldPicker* registered = app.Get<WorldPicker>()) return registered->PickAt(screenPoint);
    // Without a registered picker a temporary one answers; the class has no state of its own to
    // keep between calls.
    return WorldPicker{}.PickAt(screenPoint);
}

}  // namespace engine
