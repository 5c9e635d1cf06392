/*
 * Finds the components of the current app that a predicate accepts, so that the Singleton template
 * can leave the search and the duplicate check to ordinary compiled code.
 */
#include "kit/singleton.h"

#include "platform/core/app.h"

namespace Tavokit::singleton_detail {

engine::Component* FindFirstLive(bool (*is)(engine::Component*)) {
    engine::App* app = engine::App::TryCurrent();
    if (!app) return nullptr;
    // Matches are collected past the first one so that duplicates can be noticed; the first is
    // still returned after the error.
    std::vector<engine::Component*> found;
    for (engine::Component* c : app->FindObjectsOfType<engine::Component>()) {
        if (is(c)) found.push_back(c);
    }
    if (found.empty()) return nullptr;
    if (found.size() > 1) {
        engine::LogError(
            "[Singleton] Something went really wrong  - there should never be more "
            "than 1 singleton! Reopening the scene might fix it." +
            found.front()->sceneObject()->name());
    }
    return found.front();
}

}  // namespace Tavokit::singleton_detail
