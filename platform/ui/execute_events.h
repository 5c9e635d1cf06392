#pragma once
// Delivers one notification to the components of an object that take it, or finds the object
// that would take it: the object itself or its nearest ancestor with an active, enabled
// component implementing the handler.
#include "platform/core/scene_object.h"
#include "platform/ui/event_interfaces.h"

namespace ui {

template <class Handler>
bool CanHandle(const engine::SceneObject* o) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return false;
    for (auto& c : o->components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

template <class Handler>
engine::SceneObject* GetEventHandler(engine::SceneObject* o) {
    for (; o; o = o->parent()) {
        if (CanHandle<Handler>(o)) return o;
    }
    return nullptr;
}

// Calls `fn(handler)` on every component of `o` taking the notification. A handler may
// destroy things; components are walked by index and re-checked.
template <class Handler, class Fn>
bool Execute(engine::SceneObject* o, Fn&& fn) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return false;
    engine::Ref<engine::SceneObject> keep(o);
    bool any = false;
    for (size_t i = 0; keep && i < o->components().size(); ++i) {
        engine::Component* c = o->components()[i].get();
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

// Execute on the nearest object (this or up the tree) that takes it; that object, or null.
template <class Handler, class Fn>
engine::SceneObject* ExecuteHierarchy(engine::SceneObject* o, Fn&& fn) {
    engine::SceneObject* target = GetEventHandler<Handler>(o);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace ui
