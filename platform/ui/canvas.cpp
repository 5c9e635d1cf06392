/*
 * Fits root screen-space canvases to their screen or camera view and starts the drawing of their
 * trees. FollowScreen first works out scale_, then derives the rect's size, scale and position
 * from it, writing only values that differ. Render picks the pass that matches the effective mode
 * and hands the whole tree to DrawCanvasTree. Nested canvases do neither, as the root's walk
 * reaches them.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/render_context.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_renderer.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace ui {

namespace {
// The tolerance keeps float rounding from counting as a change, which would dirty the tree again
// on each call.
bool NearlyEqual(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}
bool NearlyEqual(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f &&
           std::fabs(a.z - b.z) < 1e-4f;
}
}  // namespace

RenderMode Canvas::effectiveMode() const {
    if (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return renderMode;
}

bool Canvas::isRootCanvas() const {
    engine::SceneObject* o = sceneObject();
    // The search starts at the parent because CanvasOf looks at the given object first and would
    // find this canvas itself.
    return !o || !o->parent() || !CanvasOf(o->parent());
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs all the way up and keeps the last canvas found, so the outermost one wins, not the
    // nearest.
    for (engine::SceneObject* o = sceneObject(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

// World-space canvases without a camera of their own fall back to the main camera.
engine::Camera* Canvas::eventCamera() const {
    switch (effectiveMode()) {
        case RenderMode::ScreenSpaceCamera:
            return worldCamera.get();
        case RenderMode::WorldSpace:
            return worldCamera ? worldCamera.get() : engine::Camera::main();
        default:
            return nullptr;
    }
}

void Canvas::OnEnable() {
    UiSystem::Current().Register(this);
}
void Canvas::OnDisable() {
    UiSystem::Current().Unregister(this);
}

void Canvas::FollowScreen() {
    RectTransform* rt = RectOf(this);
    RenderMode mode = effectiveMode();
    // World-space and nested canvases keep their own rect, and their scale_ is left untouched.
    if (!rt || mode == RenderMode::WorldSpace || !isRootCanvas()) return;

    engine::Vec2 pixels{float(engine::Screen::width()), float(engine::Screen::height())};
    engine::Camera* cam = mode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (cam) {
        engine::RectInt r = cam->pixelRect();
        pixels = {float(r.width), float(r.height)};
    }
    auto* scaler = GetComponent<CanvasScaler>();
    // Set before the size below, which divides by it. A disabled scaler counts as none.
    scale_ = scaler && scaler->enabled() ? CanvasScaleFor(scaler->settings(), pixels) : 1.0f;

    // Only write what changed: every write dirties the whole tree below.
    auto setIfChanged = [](auto get, auto set, auto value) {
        if (!NearlyEqual(get(), value)) set(value);
    };
    // Both anchors collapse to one point, so the size delta alone gives the rect's size.
    setIfChanged([&] { return rt->anchorMin(); }, [&](Vec2 v) { rt->SetAnchors(v, v); },
                 Vec2{0, 0});
    setIfChanged([&] { return rt->anchorMax(); }, [&](Vec2 v) { rt->SetAnchors(v, v); },
                 Vec2{0, 0});
    setIfChanged([&] { return rt->pivot(); }, [&](Vec2 v) { rt->SetPivot(v); }, Vec2{0.5f, 0.5f});
    // Size in canvas units: 1920x1080 pixels at scale 1.5 give 1280x720, and the local scale
    // brings that back to the full pixel area.
    setIfChanged([&] { return rt->sizeDelta(); }, [&](Vec2 v) { rt->SetSizeDelta(v); },
                 Vec2{pixels.x / scale_, pixels.y / scale_});

    if (!cam) {
        setIfChanged([&] { return rt->localScale(); }, [&](Vec3 v) { rt->SetLocalScale(v); },
                     Vec3{scale_, scale_, 1});
        // The pivot is the middle of the rect, so half the pixel size puts its lower-left corner
        // at the origin.
        setIfChanged([&] { return rt->position(); }, [&](Vec3 v) { rt->SetPosition(v); },
                     Vec3{pixels.x * 0.5f, pixels.y * 0.5f, 0});
        return;
    }
    // In front of the camera, one canvas unit per scaled screen pixel.
    engine::RectInt r = cam->pixelRect();
    // An orthographic view is twice orthographicSize high. With size 5 and 1000 pixels, one pixel
    // is 0.01 units; at scale 2 the canvas is 500 units high and s is 0.02, which makes 10 world
    // units, the full view.
    float unitsPerPixel = pixels.y > 0 ? 2.0f * cam->orthographicSize / pixels.y : 1.0f;
    float s = unitsPerPixel * scale_;
    Vec3 centre = cam->ScreenToWorldPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    Vec3 camPos = cam->transform()->position();
    setIfChanged([&] { return rt->localScale(); }, [&](Vec3 v) { rt->SetLocalScale(v); },
                 Vec3{s, s, s});
    // Only x and y come from the view's centre; depth is planeDistance along world z from the
    // camera.
    setIfChanged([&] { return rt->position(); }, [&](Vec3 v) { rt->SetPosition(v); },
                 Vec3{centre.x, centre.y, camPos.z + planeDistance});
    engine::Quat camRot = cam->transform()->rotation();
    engine::Quat cur = rt->rotation();
    if (cur.x != camRot.x || cur.y != camRot.y || cur.z != camRot.z || cur.w != camRot.w) {
        rt->SetRotation(camRot);
    }
}

// Each mode draws in its own pass: overlays in the overlay pass, camera canvases only for their
// own camera, world-space ones for any pass that is not the overlay.
void Canvas::Render(engine::RenderContext& ctx) {
    if (!isRootCanvas()) return;
    switch (effectiveMode()) {
        case RenderMode::ScreenSpaceOverlay:
            if (!ctx.isScreenOverlay()) return;
            break;
        case RenderMode::ScreenSpaceCamera:
            if (ctx.camera() != worldCamera.get()) return;
            break;
        case RenderMode::WorldSpace:
            if (ctx.isScreenOverlay()) return;
            break;
    }
    // Runs before the walk, so what it changes already shows in this draw.
    UiSystem::Current().Update();
    DrawCanvasTree(*sceneObject(), ctx);
}

Canvas* CanvasOf(const engine::SceneObject* o) {
    for (; o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

}  // namespace ui
