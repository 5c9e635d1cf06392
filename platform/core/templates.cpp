/*
 * Looks up the builder registered for a path and runs it to create a scene object tree. The free
 * function and both handle types forward here through the current App's registry.
 */
#include "platform/core/templates.h"

#include <exception>

#include "platform/core/app.h"

namespace engine {

// Registering a path again replaces its earlier builder.
void TemplateRegistry::Register(const std::string& path, TemplateBuilder builder) {
    builders_[path] = std::move(builder);
}

SceneObject* TemplateRegistry::Instantiate(const std::string& path, SceneObject* parent) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        LogError("Object template not found: " + path);
        return nullptr;
    }
    SceneObject* root = nullptr;
    // The scope opens before the builder runs and closes on return, so it spans the whole build.
    BuildScope scope;
    try {
        root = it->second(parent);
    } catch (const std::exception& e) {
        // A builder that throws leaves root null, so the caller gets the same answer as for an
        // unknown path.
        LogError("Object template '" + path + "' failed to build: " + e.what());
    }
    return root;
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
    return App::Current().templates().Instantiate(path_, parent);
}

SceneObject* TemplateRef::Instantiate(SceneObject* parent) const {
    return App::Current().templates().Instantiate(path, parent);
}

SceneObject* Instantiate(const std::string& path, SceneObject* parent) {
    return App::Current().templates().Instantiate(path, parent);
}

}  // namespace engine
