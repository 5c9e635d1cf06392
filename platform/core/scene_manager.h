#pragma once
// Scenes registered by name as C++ builders, loaded additively and asynchronously.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/event.h"
#include "platform/core/scene.h"

namespace engine {

class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct SceneDefinition {
    // Creates the scene's objects; runs on the main thread, with the scene as the target of
    // new root objects. Lifecycle steps run when it returns, with every field configured.
    std::function<void(Scene&)> build;
    // Optional: work to finish before building (resource loads); the load's progress follows it.
    std::function<std::vector<std::shared_ptr<AsyncOperation>>()> preload;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, SceneDefinition definition);
    void Register(const std::string& name, std::function<void(Scene&)> build) {
        Register(name, SceneDefinition{std::move(build), {}});
    }
    bool IsRegistered(const std::string& name) const { return definitions_.count(name) > 0; }

    // Starts a load; it completes on a later frame. Unknown names log an error and answer null.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Loads and builds now (the boot scene).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    // Loaded content scenes in load order (the kept-objects scene is not counted).
    int sceneCount() const;
    Scene* GetSceneAt(int index) const;

    // Moves the object's root into the kept-objects scene, which no scene change unloads.
    void DontDestroyOnLoad(SceneObject* object);

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    // Every scene with objects, kept scene included, in load order: the order of finding.
    const std::vector<std::unique_ptr<Scene>>& allScenes() const { return scenes_; }
    // The scene that receives new root objects (the scene being built, else the active one).
    Scene* TargetForNewObjects();

    // Scenes whose load or unload was asked for and has not finished, in the order asked.
    std::vector<std::string> loadingSceneNames() const;
    std::vector<std::string> unloadingSceneNames() const;

    // Frame loop: advances pending loads and unloads.
    void Advance();
    // Quit: unloads everything now.
    void UnloadAll();
    void FreeUnloaded();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        std::vector<std::shared_ptr<AsyncOperation>> preloads;
        bool started = false;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> op;
        std::string name;  // kept: the scene may be gone by the time someone asks
    };
    Scene* Build(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene* scene);

    std::map<std::string, SceneDefinition> definitions_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloaded_;  // freed at the end of the frame
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    Scene* active_ = nullptr;
    Scene* kept_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace engine
