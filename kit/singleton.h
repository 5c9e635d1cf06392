#pragma once
// Base of components with one live instance per set of loaded scenes. The instance is found
// lazily; a later duplicate destroys its own scene object in its creation step.
#include <mutex>

#include "platform/core/scene_object.h"

namespace Tavokit {

namespace singleton_detail {
// The first live component of the current App's active objects that `is` accepts, in tree
// order; null without an App or a match. More than one match is logged as an error. Out of
// line so that every singleton's users need not see the whole App.
engine::Component* FindFirstLive(bool (*is)(engine::Component*));
}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            engine::Component* first = singleton_detail::FindFirstLive(
                [](engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; });
            if (first) _instance = dynamic_cast<T*>(first);
        }
        return _instance.get();
    }

protected:
    // Derived classes that override the creation step call this first.
    void Awake() override {
        T* instance = Instance();
        if (instance && instance != static_cast<engine::Component*>(this)) {
            engine::Destroy(sceneObject());
        }
    }

private:
    // A destroyed instance tests false, exactly as if none were cached.
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace Tavokit
