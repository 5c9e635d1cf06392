#pragma once
// A component: behaviour attached to a scene object, driven by the engine's lifecycle steps.
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its enable step has run.
    bool isActiveAndEnabled() const { return enableCalled_ && !IsDestroyed(); }

    // Starts a waiting routine owned by this component; it runs at once up to its first wait.
    // Refused (empty handle, warning) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Readable class name without namespaces ("Button"), as the dump reports it.
    std::string TypeName() const;

protected:
    Component() = default;

    // Lifecycle steps, in the order the engine runs them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnGUI() { wantsGui_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class SceneObject;
    friend class App;
    friend class Lifecycle;
    friend class RoutineScheduler;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not run since
    bool started_ = false;
    bool startQueued_ = false;
    bool isTransform_ = false;
    // The base steps clear these, so components that do not override a step cost nothing.
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool wantsGui_ = true;
    int liveRoutines_ = 0;
    long long lastUpdateFrame_ = -1;
    long long lastLateUpdateFrame_ = -1;
};

}  // namespace engine
