#pragma once
// Object templates: builders registered under a resource path ("TavoMessageBox",
// "prefabs/prefab_AdsManager"); instantiating runs the builder.
#include <functional>
#include <map>
#include <string>

namespace engine {

class SceneObject;

// Creates the template's root under `parent` (or as a root of the target scene) and returns it.
using TemplateBuilder = std::function<SceneObject*(SceneObject* parent)>;

class TemplateRegistry {
public:
    void Register(const std::string& path, TemplateBuilder builder);
    bool Has(const std::string& path) const { return builders_.count(path) > 0; }
    // Builds an instance; lifecycle steps run once it is complete. Unknown paths log an error
    // and answer null.
    SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr) const;

private:
    std::map<std::string, TemplateBuilder> builders_;
};

// A configured field that names an object template.
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
};

// Instantiates a template of the current App.
SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);

}  // namespace engine
