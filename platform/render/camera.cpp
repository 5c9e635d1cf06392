/*
 * Turns a camera's normalised rect, size and transform into target pixels and back. The
 * measurements start from the uncut viewport, and only pixelRect trims it to the target.
 * ViewToPixels builds the one matrix behind both point conversions, inverted for the way back.
 * Nothing is cached, so a changed field or transform counts from the next call.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/core/transform.h"
#include "platform/render/render_context.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace engine {

namespace {
// The viewport in target pixels, top-left origin, not cut to the target: the projection
// keeps its shape when part of it hangs off the edge.
struct Viewport {
    float x, y, width, height;
};

Viewport FullViewport(const Camera& c) {
    const float tw = float(c.targetWidth()), th = float(c.targetHeight());
    // The rect counts up from the bottom, pixels down from the top: in a target 600 high, y 0.5
    // with height 0.5 gives 600 - 600 = 0, the upper half.
    return {c.rect.x * tw, th - (c.rect.y + c.rect.height) * th, c.rect.width * tw,
            c.rect.height * th};
}
}  // namespace

bool Camera::Render() {
    Renderer* renderer = Renderer::Current();
    return renderer && renderer->RenderCamera(*this);
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

RectInt Camera::pixelRect() const {
    const Viewport v = FullViewport(*this);
    const RectInt full{int(std::lround(v.x)), int(std::lround(v.y)), 0, 0};
    // The edges are rounded, not the size, so neighbouring views meet: the halves of a target 101
    // wide become 0..51 and 51..101.
    RectInt r{full.x, full.y, int(std::lround(v.x + v.width)) - full.x,
              int(std::lround(v.y + v.height)) - full.y};
    return r.Intersect(RectInt{0, 0, targetWidth(), targetHeight()});
}

float Camera::aspect() const {
    const Viewport v = FullViewport(*this);
    return v.height > 0 ? v.width / v.height : 1.0f;
}

float Camera::pixelsPerUnit() const {
    const Viewport v = FullViewport(*this);
    return orthographicSize > 0 ? v.height / (2 * orthographicSize) : 0.0f;
}

ViewTransform Camera::ViewToPixels() const {
    const Viewport v = FullViewport(*this);
    const float s = pixelsPerUnit();
    const Transform* t = transform();
    const Quat q = t ? t->rotation() : Quat::Identity();
    const Vec3 pos = t ? t->position() : Vec3{};
    const Vec3 right = q.Rotate({1, 0, 0});
    const Vec3 up = q.Rotate({0, 1, 0});
    const float cx = v.x + v.width * 0.5f, cy = v.y + v.height * 0.5f;
    ViewTransform view;
    // The camera's position lands on the viewport centre, and the up row is negated because pixel
    // y grows downwards. At 60 pixels per unit, centre x 400 and an unturned camera at x 2, world
    // x 3 gives 180 + 400 - 120 = 460.
    view.m[0][0] = s * right.x;
    view.m[0][1] = s * right.y;
    view.m[0][2] = cx - s * (right.x * pos.x + right.y * pos.y);
    view.m[1][0] = -s * up.x;
    view.m[1][1] = -s * up.y;
    view.m[1][2] = cy + s * (up.x * pos.x + up.y * pos.y);
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 p = ViewToPixels().Apply(world);
    const float camZ = transform() ? transform()->position().z : 0.0f;
    return {p.x, p.y, world.z - camZ};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 p = ViewToPixels().Inverse().Apply(Vec3(screen.x, screen.y, 0));
    const float camZ = transform() ? transform()->position().z : 0.0f;
    return {p.x, p.y, camZ + screen.z};
}

Camera* Camera::main() {
    App* app = App::TryCurrent();
    if (!app) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : app->FindObjectsOfType<Camera>()) {
        // Strictly less, so the first camera found keeps a tie.
        if (c->enabled() && (!best || c->depth < best->depth)) best = c;
    }
    return best;
}

}  // namespace engine
