#pragma once
// The engine context: every engine part and service hangs off one App, reachable as the
// current one. A test creates one and throws it away.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/build_scope.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/service.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"

namespace engine {

class Component;
class FrameClock;
class SceneObject;

struct AppOptions {
    bool fixedClock = true;  // headless runs and tests
    double fixedDeltaTime = 1.0 / 60.0;
};

struct AppSettings {
    int targetFrameRate = -1;  // frames per second the window holds; -1: no limit
    int vSyncCount = 0;
    int renderFrameInterval = 1;  // on-demand rendering: draw every n-th frame
    int sleepTimeout = -2;        // screen sleep: -1 never sleep, -2 system setting
};

class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static App* TryCurrent();

    Log& log() { return log_; }
    TimeState& time() { return time_; }
    AppSettings& settings() { return settings_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    TemplateRegistry& templates() { return templates_; }
    RoutineScheduler& routines() { return routines_; }
    FrameClock& clock() { return *clock_; }

    // Services, one per type, called in the order they were added. This is also the one way a
    // lower game layer calls up: it declares an interface deriving Service and asks Get for it
    // (none registered: it skips the call); the layer above, or the composition root, adds the
    // implementation.
    template <class T>
    T& Add(std::unique_ptr<T> service) {
        T& ref = *service;
        services_.push_back({std::type_index(typeid(T)), std::move(service)});
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& s : services_) {
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.service.get());
        }
        return nullptr;
    }

    // Every service that is also a `T` (an interface such as BusyReporter), in order added.
    template <class T>
    std::vector<T*> ServicesOf() const {
        std::vector<T*> out;
        for (auto& s : services_) {
            if (auto* t = dynamic_cast<T*>(s.service.get())) out.push_back(t);
        }
        return out;
    }

    // One frame: input, starts, updates, async work, routines, tweens, contacts, late updates,
    // render, overlay pass, end-of-frame routines, deferred frees.
    void Step();
    bool WillThisFrameRender() const;

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Application-quit steps, then every scene unloaded. Runs once.
    void RunQuitSteps();
    void SendApplicationFocus(bool focused);

    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    bool unloadingUnusedAssets() const { return !pendingAssetUnloads_.empty(); }
    // The engine frees memory as it goes; kept for the game's explicit collect step.
    void CollectMemory() {}

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The first in tree order; the walk stops there (asked every frame by some).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Every live object of the loaded scenes in tree order, roots first.
    template <class Fn>
    void ForEachObject(Fn&& fn, bool includeInactive) const;
    // The same walk, stopped at the first object `fn` answers true for; true when it did.
    template <class Fn>
    bool AnyObject(Fn&& fn, bool includeInactive) const;

    // While a build scope is open, lifecycle steps wait until the outermost scope closes, so
    // builders configure fields before Awake sees them.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Internal bookkeeping for objects and components.
    void NoteCreated(SceneObject* o);
    void NoteCreated(Component* c);
    void QueueStart(Component* c);
    void QueueFree(Object* o);
    void FreeDestroyed();

    // How many components may still want each per-frame step; a pass with none is skipped.
    struct StepDemand {
        int update = 0, lateUpdate = 0, gui = 0;
    };
    StepDemand& stepDemand() { return demand_; }
    // The tree's shape or its set of components changed (an object or component made, moved,
    // reordered or freed, a scene gone): the per-step lists are gathered again.
    void NoteTreeChanged() { ++treeVersion_; }

private:
    void ForEachService(void (Service::*step)());
    // Calls `call` on every component of the active objects.
    void CallOnActiveComponents(const std::function<void(Component&)>& call);
    void RunStarts();
    void RunUpdates(bool late);
    void RunGui();

    // The components that may still have a step, in tree order (pre-order, scenes in load
    // order), inactive ones included: the frame loop walks these, not the whole tree. A
    // component whose step turns out to be the base one drops out after its first call.
    enum class StepKind { Update, LateUpdate, Gui };
    struct StepList {
        std::vector<Component*> components;
        std::uint64_t version = ~std::uint64_t(0);
    };
    StepList& ListFor(StepKind step);
    void RunStep(StepKind step);

    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<Service> service;
    };

    Log log_;
    TimeState time_;
    AppSettings settings_;
    std::unique_ptr<FrameClock> clock_;
    SceneManager scenes_;
    TemplateRegistry templates_;
    RoutineScheduler routines_;
    std::vector<ServiceEntry> services_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Object*> pendingFrees_;
    std::vector<Ref<SceneObject>> builtObjects_;
    std::vector<Ref<Component>> builtComponents_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingAssetUnloads_;
    StepDemand demand_;
    std::uint64_t treeVersion_ = 0;
    StepList stepLists_[3];
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    bool quitStepsDone_ = false;
    App* previous_ = nullptr;
};

}  // namespace engine

#include "platform/core/scene_object.h"

namespace engine {

// The one walk of a tree, in tree order: stops at the first object `fn` answers true for, and
// says whether it did.
template <class Fn>
bool FindInTree(SceneObject* o, Fn& fn, bool includeInactive) {
    if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) return false;
    if (fn(o)) return true;
    for (size_t i = 0; i < o->childCount(); ++i) {
        if (FindInTree(o->GetChild(i), fn, includeInactive)) return true;
    }
    return false;
}

template <class Fn>
bool App::AnyObject(Fn&& fn, bool includeInactive) const {
    for (auto& scene : scenes_.allScenes()) {
        for (size_t i = 0; i < scene->rootCount(); ++i) {
            if (FindInTree(scene->GetRoot(i), fn, includeInactive)) return true;
        }
    }
    return false;
}

template <class Fn>
void App::ForEachObject(Fn&& fn, bool includeInactive) const {
    AnyObject(
        [&](SceneObject* o) {
            fn(o);
            return false;
        },
        includeInactive);
}

template <class T>
std::vector<T*> App::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject(
        [&](SceneObject* o) {
            for (auto& c : o->components()) {
                if (c->IsDestroyed()) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

template <class T>
T* App::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    auto match = [&](SceneObject* o) {
        for (auto& c : o->components()) {
            if (c->IsDestroyed()) continue;
            if ((found = dynamic_cast<T*>(c.get()))) return true;
        }
        return false;
    };
    return AnyObject(match, includeInactive) ? found : nullptr;
}

}  // namespace engine
