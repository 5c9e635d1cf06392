/*
 * Finds the graphics under a screen point by walking the raycaster's object tree in draw order.
 * Raycast checks the canvas and camera and puts what all hits share into a Walk; WalkTree carries
 * it down, numbers the graphics and appends a copy for each hit. Hits come out back to front, and
 * EventSystem::RaycastAll does the sorting. Enabling registers the raycaster with UiSystem, whose
 * list the event system goes through.
 */
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_region.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_system.h"

namespace ui {

namespace {

// Passed by reference through the whole walk, so depth keeps counting across siblings and
// subtrees. The caller owns out.
struct Walk {
    engine::Vec2 point;
    const engine::Camera* camera;
    bool ignoreReversed;
    RaycastResult base;
    std::vector<RaycastResult>* out;
    int depth = 0;
};

// The clip is the screen-aligned bounds of its corners, as drawing clips.
bool InsideClip(const ClipRegion& clip, const Walk& w) {
    engine::Vec3 corners[4];
    clip.GetClipCorners(corners);
    // Starts inside out, so the first corner sets all four bounds.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        // For a turned clip the bounds exceed its shape: a square of side 100 at 45 degrees
        // accepts about 141 by 141.
        engine::Vec2 s = RectTransformUtility::WorldToScreenPoint(w.camera, c);
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return w.point.x >= x0 && w.point.x <= x1 && w.point.y >= y0 && w.point.y <= y1;
}

// Turned round (by rotation; a negative scale is a deliberate mirror and still counts).
bool FacesAway(const RectTransform& rt) {
    // For a turn about x or y this z is the cosine of the angle: 60 degrees gives 0.5 and faces
    // the view, 120 gives -0.5. Edge-on, at 0, counts as away.
    return rt.rotation().Rotate({0, 0, 1}).z <= 0;
}

void WalkTree(engine::SceneObject& o, Walk& w) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return;
    // Clips get a pass of their own, since one may come after the graphic it hides in the
    // component list.
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        auto* clip = dynamic_cast<ClipRegion*>(c.get());
        // Everything below a clip that hides the point is out of reach, the clip's own
        // graphic included.
        if (clip && clip->clipping() && !InsideClip(*clip, w)) return;
    }
    RectTransform* rt = RectOf(&o);
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g) continue;
        // Counted before any test, so depth is the place in draw order and not the number of hits.
        int depth = w.depth++;
        if (!g->raycastTarget || !rt) continue;
        if (w.ignoreReversed && FacesAway(*rt)) continue;
        engine::Vec3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, w.point, w.camera,
                                                                      world)) {
            continue;
        }
        // In local space the rect is upright whatever its rotation or scale, so four comparisons
        // are enough. Points on the edge count as inside.
        engine::Vec2 local = rt->InverseTransformPoint(world).xy();
        const engine::Rect& r = rt->rect();
        if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax())
            continue;
        if (!g->IsRaycastLocationValid(local)) continue;
        RaycastResult hit = w.base;
        hit.object = engine::Ref<engine::SceneObject>(&o);
        hit.graphic = g;
        hit.layer = o.layer();
        hit.depth = depth;
        hit.worldPosition = world;
        w.out->push_back(hit);
    }
    // Children follow their parent's graphics and so get higher depths: parent 0, first child 1,
    // second child 2 when each has one graphic.
    for (auto& child : o.children()) WalkTree(*child, w);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const engine::Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() {
    UiSystem::Current().Register(this);
}
void GraphicRaycaster::OnDisable() {
    UiSystem::Current().Unregister(this);
}

void GraphicRaycaster::Raycast(engine::Vec2 screenPoint, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !sceneObject()) return;
    const engine::Camera* cam = c->eventCamera();
    if (cam && !cam->isActiveAndEnabled()) return;
    if (cam) {
        // Points outside the camera's viewport see nothing of its canvas.
        engine::RectInt vp = cam->pixelRect();
        if (!vp.Contains(int(screenPoint.x), int(screenPoint.y))) return;
    }
    // Filled by position, so this must follow the field order of Walk; depth keeps its default 0.
    Walk w{screenPoint, cam, ignoreReversedGraphics, {}, &out};
    w.base.module = this;
    w.base.sortingOrder = c->sortingOrder();
    // No camera means an overlay canvas, which InFront sorts ahead of camera canvases.
    w.base.overlay = cam == nullptr;
    w.base.cameraDepth = cam ? cam->depth : 0;
    w.base.screenPosition = screenPoint;
    WalkTree(*sceneObject(), w);
}

}  // namespace ui

namespace ui {
const engine::Camera* PressEventCamera(const PointerEventData& e) {
    // The press comes first, so a drag that wanders over another canvas is still converted with
    // the camera it began under.
    GraphicRaycaster* m = e.pointerPressRaycast.module ? e.pointerPressRaycast.module
                                                       : e.pointerCurrentRaycast.module;
    return m ? m->eventCamera() : nullptr;
}
}  // namespace ui
