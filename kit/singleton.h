#pragma once
// Base of components with one live instance per set of loaded scenes. The instance is found
// lazily; a later duplicate destroys its own scene object in its creation step.
#include <mutex>

#include "platform/core/app.h"

namespace Tavokit {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            engine::App* app = engine::App::TryCurrent();
            if (!app) return nullptr;
            std::vector<T*> found = app->FindObjectsOfType<T>();
            if (!found.empty()) {
                _instance = found.front();
                if (found.size() > 1) {
                    engine::LogError(
                        "[Singleton] Something went really wrong  - there should never be more "
                        "than 1 singleton! Reopening the scene might fix it." +
                        found.front()->sceneObject()->name());
                }
            }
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
