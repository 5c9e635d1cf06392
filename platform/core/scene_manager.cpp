/*
 * Builds scenes from registered definitions and takes them down again. The async calls only queue
 * requests; Advance carries them out, unloads before loads, and completes their operations, while
 * LoadScene goes straight to Build. UnloadNow moves a scene to a holding list, so pointers to it
 * last until FreeUnloaded. One extra scene, kept_, holds objects that survive scene changes; it is
 * left out of lookups by name or index, of the count and of the choice of active scene.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <exception>

#include "platform/core/app.h"

namespace engine {

static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

// Registering a name again replaces its definition. A queued load looks its name up when it is
// advanced, so it uses the newer one.
void SceneManager::Register(const std::string& name, SceneDefinition definition) {
    definitions_[name] = std::move(definition);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    // Refused here because Advance and Build look the name up with at(), which throws for an
    // unknown key.
    if (!IsRegistered(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back({name, mode, op, {}, false});
    return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    return Build(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* s = GetSceneByName(name);
    if (!s) {
        LogError("Scene to unload is invalid: " + name);
        return nullptr;
    }
    return UnloadSceneAsync(s);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->isLoaded() || scene == kept_) {
        LogError("Scene to unload is invalid");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    unloads_.push_back({scene, op, scene->name()});
    return op;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_) {
        if (s.get() != kept_ && s->isLoaded() && s->name() == name) return s.get();
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded() || scene == kept_) return false;
    active_ = scene;
    return true;
}

int SceneManager::sceneCount() const {
    int n = 0;
    for (auto& s : scenes_) n += s.get() != kept_ ? 1 : 0;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) const {
    for (auto& s : scenes_) {
        if (s.get() == kept_) continue;
        // The index counts content scenes only: with A, the kept scene and B in the list, index 1
        // passes A, skips the kept scene and gives B.
        if (index-- == 0) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::TargetForNewObjects() {
    if (building_) return building_;
    if (active_) return active_;
    // Objects made before any scene loads (tests, tools) get a scene of their own.
    scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
    active_ = scenes_.back().get();
    active_->loaded_ = true;
    return active_;
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    if (object->parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    if (!kept_) {
        scenes_.push_back(std::make_unique<Scene>(kKeptSceneName, nextHandle_++));
        kept_ = scenes_.back().get();
        kept_->loaded_ = true;
    }
    if (object->scene() == kept_) return;
    // Detach before changing the scene pointer: a root's owner list is found through its current
    // scene.
    std::unique_ptr<SceneObject> self = object->DetachFromOwner();
    kept_->roots_.push_back(std::move(self));
    object->SetSceneRecursive(kept_);
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Pointers are copied out first because UnloadNow erases from scenes_, which would break a
        // loop over it.
        std::vector<Scene*> others;
        for (auto& s : scenes_) {
            if (s.get() != kept_ && s->isLoaded()) others.push_back(s.get());
        }
        for (Scene* s : others) UnloadNow(s);
    }
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    if (!active_ || mode == LoadSceneMode::Single) active_ = scene;

    App& app = App::Current();
    // Saved because a builder may load another scene itself; the outer scene becomes the target
    // again afterwards.
    Scene* outer = building_;
    building_ = scene;
    app.BeginBuild();
    // A builder that throws a std::exception leaves its scene loaded with the objects made so far.
    // The steps below still run, so building_ is restored and EndBuild pairs with BeginBuild.
    try {
        definitions_.at(name).build(*scene);
    } catch (const std::exception& e) {
        LogError("Scene '" + name + "' failed to build: " + e.what());
    }
    // Objects made by the creation steps go to the active scene, as at any other time.
    building_ = outer;
    app.EndBuild();
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::UnloadNow(Scene* scene) {
    if (!scene->isLoaded()) return;
    // Cleared before the roots are destroyed, so a nested unload of this scene returns at once and
    // lookups no longer find it.
    scene->loaded_ = false;
    auto roots = scene->GetRootObjects();
    for (SceneObject* root : roots) Destroy(root);
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) {
        unloaded_.push_back(std::move(*it));
        scenes_.erase(it);
        App::Current().NoteTreeChanged();
    }
    if (scene == kept_) kept_ = nullptr;
    // The first loaded content scene in load order takes over; with none left there is no active
    // scene.
    if (active_ == scene) {
        active_ = nullptr;
        for (auto& s : scenes_) {
            if (s.get() != kept_ && s->isLoaded()) {
                active_ = s.get();
                break;
            }
        }
    }
    // The scene is held in unloaded_ by now, so listeners still get a valid pointer.
    sceneUnloaded.Invoke(scene);
}

std::vector<std::string> SceneManager::loadingSceneNames() const {
    std::vector<std::string> names;
    for (auto& load : loads_) names.push_back(load.name);
    return names;
}

std::vector<std::string> SceneManager::unloadingSceneNames() const {
    std::vector<std::string> names;
    for (auto& u : unloads_) names.push_back(u.name);
    return names;
}

void SceneManager::Advance() {
    // Unloads first: a scene change unloads the old content before the new one is built.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (auto& u : unloads) {
        // A second request for the same scene, or a Single load in between, may find it already
        // gone. The operation completes all the same, so nobody waits on it forever.
        bool stillThere = std::any_of(scenes_.begin(), scenes_.end(),
                                      [&](auto& p) { return p.get() == u.scene; });
        if (stillThere) UnloadNow(u.scene);
        u.op->Complete();
    }

    // Loads run one at a time, in the order they were asked for. The first frame starts the
    // preloads; the scene is built on a later frame once they are done.
    if (loads_.empty()) return;
    PendingLoad& load = loads_.front();
    const SceneDefinition& def = definitions_.at(load.name);
    // This step returns even without preloads, so a queued load takes at least two calls of
    // Advance.
    if (!load.started) {
        load.started = true;
        if (def.preload) load.preloads = def.preload();
        load.op->SetProgress(0);
        return;
    }
    float sum = 0;
    bool allDone = true;
    for (auto& p : load.preloads) {
        if (!p) continue;
        sum += p->isDone() ? 1.0f : p->progress();
        allDone = allDone && p->isDone();
    }
    if (!allDone) {
        // Preloads fill the first 0.9 of the progress: one done and one at 0.5 give 0.9 * 1.5 / 2
        // = 0.675. An empty list leaves allDone true and never reaches this division.
        load.op->SetProgress(0.9f * sum / static_cast<float>(load.preloads.size()));
        return;
    }
    // Moved out and erased before building, because the builder or a sceneLoaded listener may
    // queue more loads and reallocate loads_. From here on, load must not be used.
    PendingLoad done = std::move(load);
    loads_.erase(loads_.begin());
    done.op->SetProgress(0.9f);
    Build(done.name, done.mode);
    done.op->Complete();
}

void SceneManager::UnloadAll() {
    loads_.clear();
    unloads_.clear();
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    // Unlike a Single load, this takes the kept scene down too.
    for (Scene* s : all) UnloadNow(s);
}

void SceneManager::FreeUnloaded() { unloaded_.clear(); }

}  // namespace engine
