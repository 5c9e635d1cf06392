/*
 * Small transform helpers: emptying a parent, returning to the identity pose, and setting or
 * shifting one world coordinate through a shared read-change-write routine. Clear passes a null
 * transform through; the others here need a live one.
 */
#include "kit/extensions.h"

namespace Tavokit {

engine::Transform* Extensions::Clear(engine::Transform* transform) {
    if (!transform) return transform;
    for (auto& child : transform->sceneObject()->children()) engine::Destroy(child.get());
    return transform;
}

void Extensions::Reset(engine::Transform* transform) {
    // These are relative to the parent, unlike the coordinate helpers below.
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation(engine::Quat::Identity());
    transform->SetLocalScale({1, 1, 1});
}

namespace {
// Replaces (or adds to) one coordinate of the world position.
void Change(engine::Transform* t, int axis, float v, bool add) {
    engine::Vec3 p = t->position();
    // Axis 0 is x, 1 is y, and other values mean z. Adding 2 on axis 0 to (1, 5, 0) gives (3, 5,
    // 0).
    float* c = axis == 0 ? &p.x : axis == 1 ? &p.y : &p.z;
    *c = add ? *c + v : v;
    t->SetPosition(p);
}
}  // namespace

void Extensions::SetXPosition(engine::Transform* t, float x) { Change(t, 0, x, false); }
void Extensions::SetYPosition(engine::Transform* t, float y) { Change(t, 1, y, false); }
void Extensions::SetZPosition(engine::Transform* t, float z) { Change(t, 2, z, false); }
void Extensions::AddXPosition(engine::Transform* t, float x) { Change(t, 0, x, true); }
void Extensions::AddYPosition(engine::Transform* t, float y) { Change(t, 1, y, true); }
void Extensions::AddZPosition(engine::Transform* t, float z) { Change(t, 2, z, true); }

}  // namespace Tavokit
