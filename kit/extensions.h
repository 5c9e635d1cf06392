#pragma once
// Transform helpers for list screens and scene code.
#include "platform/core/scene_object.h"

namespace Tavokit {

class Extensions {
public:
    // Destroys every direct child's scene object; returns the same transform.
    static engine::Transform* Clear(engine::Transform* transform);
    // The first T on an ancestor, from the direct parent up; the transform's own object is not
    // examined.
    template <class T>
    static T* FindParentWithType(engine::Transform* transform) {
        if (!transform) return nullptr;
        for (engine::SceneObject* o = transform->sceneObject()->parent(); o; o = o->parent()) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    static void Reset(engine::Transform* transform);
    static void SetXPosition(engine::Transform* transform, float x);
    static void SetYPosition(engine::Transform* transform, float y);
    static void SetZPosition(engine::Transform* transform, float z);
    static void AddXPosition(engine::Transform* transform, float x);
    static void AddYPosition(engine::Transform* transform, float y);
    static void AddZPosition(engine::Transform* transform, float z);
};

}  // namespace Tavokit
