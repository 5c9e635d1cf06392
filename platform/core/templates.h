#pragma once
// Object templates: builders registered under a resource path ("TavoMessageBox",
// "prefabs/prefab_AdsManager"); instantiating runs the builder.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// Creates the template's root under `parent` (or as a root of the target scene) and returns it.
using TemplateBuilder = std::function<SceneObject*(SceneObject* parent)>;

// A registered template as a loadable thing (what a load of a template path answers).
class ObjectTemplate {
public:
    explicit ObjectTemplate(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string path_;
};

class TemplateRegistry {
public:
    void Register(const std::string& path, TemplateBuilder builder);
    bool Has(const std::string& path) const { return builders_.count(path) > 0; }
    // The template at `path`, or null when none is registered.
    std::shared_ptr<ObjectTemplate> Get(const std::string& path) const {
        return Has(path) ? std::make_shared<ObjectTemplate>(path) : nullptr;
    }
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
