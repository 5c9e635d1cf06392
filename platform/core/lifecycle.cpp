/*
 * Compares a component's flags with the state of its object and runs the steps that close the gap.
 * Sync does this for one component and SyncTree for a subtree; the destroy functions run disable
 * steps, mark, stop routines, run destroy steps and leave the freeing to the app's queue. The Call
 * functions run the per-frame and application steps behind the same flags. A flag is set before
 * the step it records, so a step that leads back into Sync isn't run twice.
 */
#include "platform/core/lifecycle.h"

#include <exception>

#include "platform/core/app.h"

namespace engine {

namespace {
// A step that throws must not take the frame loop down with it.
template <class Fn>
void Guarded(Component& c, const char* step, Fn&& fn) {
    // A throw ends the step but leaves the flags as set: a component whose Awake threw counts as
    // awoken and still goes on to OnEnable.
    try {
        fn();
    } catch (const std::exception& e) {
        LogError(std::string("[engine] ") + c.TypeName() + "." + step + " threw: " + e.what());
    } catch (...) {
        LogError(std::string("[engine] ") + c.TypeName() + "." + step + " threw");
    }
}
}  // namespace

void Lifecycle::Sync(Component& c) {
    App& app = App::Current();
    if (app.building() || c.IsDestroyed() || c.isTransform_) return;
    SceneObject* o = c.owner_;
    if (o->activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
        // Awake may have destroyed the component. It may also have switched it or its object off,
        // so both are read afresh below.
        if (c.IsDestroyed()) return;
    }
    bool shouldBeEnabled = o->activeInHierarchy() && c.enabled_ && c.awoken_;
    if (shouldBeEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        if (!c.started_) app.QueueStart(&c);
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldBeEnabled && c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Disabling just the component leaves its routines running; they stop once the object is
    // inactive in the hierarchy.
    if (!o->activeInHierarchy() && c.liveRoutines_ > 0) app.routines().StopAllOf(c);
}

void Lifecycle::SyncTree(SceneObject& o) {
    if (App::Current().building()) return;
    // Indices, not iterators: steps may add components and children as we go.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Sync(*o.components_[i]);
        // A step may destroy the object it runs on; its remaining components and children are then
        // left alone.
        if (o.IsDestroyed()) return;
    }
    for (size_t i = 0; i < o.children_.size(); ++i) SyncTree(*o.children_[i]);
}

void Lifecycle::DestroyComponent(Component& c) {
    if (c.IsDestroyed() || c.isTransform_) return;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Marked between the two steps: OnDisable still sees a live component, while a destroy call
    // made from OnDestroy returns at once.
    c.MarkDestroyed();
    if (c.liveRoutines_ > 0) App::Current().routines().StopAllOf(c);
    if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    App::Current().QueueFree(&c);
}

void Lifecycle::DisableTree(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.IsDestroyed() || !c.enableCalled_) continue;
        c.enableCalled_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DisableTree(*o.children_[i]);
}

void Lifecycle::DestroyObject(SceneObject& o) {
    if (o.IsDestroyed()) return;
    // Disable steps first, then destroy steps; the subtree is marked destroyed in between, so
    // a destroy step that looks around sees it gone.
    DisableTree(o);
    if (o.IsDestroyed()) return;  // a disable step destroyed it already
    // Remember which components were already destroyed on their own.
    std::vector<SceneObject*> stack{&o};
    std::vector<std::pair<Component*, bool>> comps;
    while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        for (auto& c : cur->components_) comps.push_back({c.get(), c->IsDestroyed()});
        // Pushed in reverse so the first child is popped first. The list, and with it the
        // OnDestroy calls, then runs in tree order, parents before children.
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    o.MarkSubtreeDestroyed();
    App& app = App::Current();
    for (auto& [c, already] : comps) {
        if (c->isTransform_ || already) continue;
        if (c->liveRoutines_ > 0) app.routines().StopAllOf(*c);
        if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    app.QueueFree(&o);
}

void Lifecycle::CallQuit(Component& c) {
    // Disabled components hear of the quit too, as long as they have awoken; focus changes reach
    // only enabled ones.
    if (c.IsDestroyed() || !c.awoken_) return;
    Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
}

void Lifecycle::CallFocus(Component& c, bool focused) {
    if (!c.isActiveAndEnabled()) return;
    Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
}

void Lifecycle::CallStart(Component& c) {
    c.startQueued_ = false;
    // A component disabled while it waited keeps started_ false, so Sync queues it again the next
    // time it is enabled.
    if (c.started_ || !c.isActiveAndEnabled()) return;
    c.started_ = true;
    Guarded(c, "Start", [&] { c.Start(); });
}

void Lifecycle::CallUpdate(Component& c, long long frame) {
    if (!c.wantsUpdate_ || !c.started_ || !c.enableCalled_ || c.IsDestroyed()) return;
    if (c.lastUpdateFrame_ == frame) return;  // moved in the tree mid-frame: once is enough
    c.lastUpdateFrame_ = frame;
    Guarded(c, "Update", [&] { c.Update(); });
    // The base Update clears the flag, so a component without an override is called once, leaves
    // the count here and is skipped from then on. An override that calls the base step ends its
    // own updates the same way.
    if (!c.wantsUpdate_) --App::Current().stepDemand().update;
}

void Lifecycle::CallLateUpdate(Component& c, long long frame) {
    if (!c.wantsLateUpdate_ || !c.started_ || !c.enableCalled_ || c.IsDestroyed()) return;
    if (c.lastLateUpdateFrame_ == frame) return;
    c.lastLateUpdateFrame_ = frame;
    Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
    if (!c.wantsLateUpdate_) --App::Current().stepDemand().lateUpdate;
}

void Lifecycle::CallGui(Component& c) {
    if (!c.wantsGui_ || !c.started_ || !c.enableCalled_ || c.IsDestroyed()) return;
    // No frame number is checked here, unlike in the two update steps, so OnGUI runs as often as
    // it is called within a frame.
    Guarded(c, "OnGUI", [&] { c.OnGUI(); });
    if (!c.wantsGui_) --App::Current().stepDemand().gui;
}

bool Lifecycle::WantsStep(const Component& c, int step) {
    switch (step) {
        case 0:
            return c.wantsUpdate_;
        case 1:
            return c.wantsLateUpdate_;
        default:
            return c.wantsGui_;
    }
}

}  // namespace engine
