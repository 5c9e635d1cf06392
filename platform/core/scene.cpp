/*
 * Lists a scene's live roots, leaving out destroyed ones it still owns.
 */
#include "platform/core/scene.h"

#include "platform/core/scene_object.h"

namespace engine {

// Defined here because destroying roots_ needs the complete SceneObject type.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_) {
        if (!r->IsDestroyed()) out.push_back(r.get());
    }
    return out;
}

}  // namespace engine
