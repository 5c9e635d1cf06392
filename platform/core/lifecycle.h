#pragma once
// Brings components' lifecycle steps in line with their state: awake once active, enabled
// while active and enabled, disabled otherwise. Internal to the engine.
namespace engine {

class Component;
class SceneObject;

class Lifecycle {
public:
    // Runs whatever steps the component's state now asks for.
    static void Sync(Component& c);
    // Sync for the object's components, then its subtree, in tree order.
    static void SyncTree(SceneObject& o);
    static void DestroyComponent(Component& c);
    static void DestroyObject(SceneObject& o);
    static void CallQuit(Component& c);
    static void CallFocus(Component& c, bool focused);
    static void CallStart(Component& c);
    static void CallUpdate(Component& c, long long frame);
    static void CallLateUpdate(Component& c, long long frame);
    static void CallGui(Component& c);
    // Whether the component may still have step 0 (Update), 1 (LateUpdate) or 2 (OnGUI): true
    // until the base step has run once.
    static bool WantsStep(const Component& c, int step);

private:
    static void DisableTree(SceneObject& o);
};

}  // namespace engine
