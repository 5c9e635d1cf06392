#pragma once
// A loaded scene: a name and its root objects, in order. Scene pointers are valid while the
// scene is loaded (and to the end of the frame that unloads it); do not keep them longer.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    SceneObject* GetRoot(size_t i) const { return roots_[i].get(); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class App;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
