/*
 * Changes scenes by loading each one additively and unloading those before it, in routines that
 * wait for one another through shared lists of names. A new value in curScene starts _ChangeScene,
 * which waits for running adds, starts a cut for each loaded scene, frees unused assets and adds
 * the current scene. An add is listed in m_adding from its start, in RequestAddList and
 * m_requested during its load, and in SucceedList at its end; m_cutting lists the cuts. A routine
 * that gives up must take its name out again, or others wait forever.
 */
#include "kit/tavo_scene.h"

#include <algorithm>

#include "kit/camera_aspects_background.h"
#include "kit/camera_fade.h"
#include "kit/tavo_progress_bar.h"
#include "platform/core/app.h"

namespace Tavokit {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
// Removes a single entry, so a name listed by two routines stays listed until both have finished;
// an absent name is ignored.
void EraseFirst(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) list.erase(it);
}
}  // namespace

TavoScene::TavoScene() : curScene(SceneListBase::None) {}

void TavoScene::Awake() {
    // Comes first so that a duplicate is recognised before it subscribes to anything.
    Singleton<TavoScene>::Awake();
    if (IsDestroyed() || sceneObject()->IsDestroyed()) return;  // a duplicate removed itself
    engine::App& app = engine::App::Current();
    app.scenes().DontDestroyOnLoad(sceneObject());
    // The handler captures this, so the token is kept for OnDestroy to remove it.
    sceneLoadedToken_ =
        app.scenes().sceneLoaded.Add([this](engine::Scene* scene, engine::LoadSceneMode mode) {
            CompletedLoadScene(scene, mode);
        });
    curScene.action.Add([this](const SceneListBase* const& val) { ChangeScene(val); });
    CameraAspects::CreateBackgroundCamera(transform(), m_BackgroundColor);
}

void TavoScene::OnDestroy() {
    // The token is still zero in a duplicate that left Awake early, which then has nothing to
    // remove.
    if (sceneLoadedToken_) engine::App::Current().scenes().sceneLoaded.Remove(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    curScene.Dispose();
}

void TavoScene::gotoScene(const SceneListBase* scene) {
    if (!scene || scene == SceneListBase::None) return;
    curScene.SetValue(scene);
}

bool TavoScene::backtoScene() {
    const SceneListBase* old = oldScene();
    if (!old || old == SceneListBase::None) return false;
    curScene.SetValue(old);
    return true;
}

void TavoScene::restartScene() {
    // Starts the routine directly, because a restart leaves the value of curScene as it is.
    StartRoutine(_ChangeScene(CurScene()));
}

void TavoScene::CutScene(const SceneListBase* scene) {
    if (!scene || scene == SceneListBase::None) return;
    StartRoutine(_CutScene(scene));
}

void TavoScene::CutScene(const std::string& key) {
    StartRoutine(_CutScene(key));
}

void TavoScene::ChangeScene(const SceneListBase* val) {
    StartRoutine(_ChangeScene(val));
}

engine::Routine TavoScene::_ChangeScene(const SceneListBase* val) {
    // A request during a change stops here, but curScene already holds its scene. If C is asked
    // for while B is being prepared, the AddScene call below reads C.
    if (IsChangeScene) co_return;
    IsChangeScene = true;
    if (!val || val == SceneListBase::None) {
        IsChangeScene = false;
        co_return;
    }
    OnChangeLevelStart(val->Value());
    // Returns once the cuts have been started, not when they have finished.
    co_await CutAllScene();

    engine::App& app = engine::App::Current();
    auto unload = app.UnloadUnusedAssets();
    while (!unload->isDone()) co_await engine::NextFrame{};
    app.CollectMemory();
    engine::LogWarning("[Tavokit] GC.Collect");

    // Whatever is current now: a change asked for meanwhile wins.
    StartRoutine(AddScene(CurScene(), nullptr));
    // Cleared when the add is started, not when it ends; a later change waits for a running add in
    // CutAllScene.
    IsChangeScene = false;
}

engine::Routine TavoScene::CutAllScene() {
    // An add still running (its bar filling) has not put its name in SucceedList yet.
    while (!RequestAddList.empty() || !m_adding.empty()) co_await engine::NextFrame{};
    // The cuts erase their names from SucceedList, which would upset a loop over the list itself.
    std::vector<std::string> copy = SucceedList;
    for (const std::string& name : copy) StartRoutine(_CutScene(name));
}

engine::Routine TavoScene::_CutScene(const SceneListBase* scene) {
    if (!scene || scene == SceneListBase::None) co_return;
    co_await _CutScene(scene->Value());
}

// The key is taken by value because the routine keeps running after the caller's string may be
// gone.
engine::Routine TavoScene::_CutScene(std::string key) {
    engine::LogInfo("[TavoScene CUT] :" + key);
    // Listed before the first wait, so that an AddScene of the same name holds back until this cut
    // is over.
    m_cutting.push_back(key);
    // m_adding is deliberately not waited for: in a restart, the add listed there is itself
    // waiting for this cut, and the two would block each other.
    while (!RequestAddList.empty() || !m_requested.empty()) {
        // A load still unreported, or one whose bar is still filling: each counts once.
        size_t pending = RequestAddList.size();
        // With A in RequestAddList and both A and B in m_requested, the size gives 1 and B adds 1,
        // so 2 are pending.
        for (const std::string& n : m_requested) pending += Contains(RequestAddList, n) ? 0 : 1;
        engine::LogInfo("Waitting Add Scene..." + std::to_string(pending));
        co_await engine::NextFrame{};
    }
    if (!Contains(SucceedList, key)) {
        engine::LogError("Not Find Scene Name:" + key);
        EraseFirst(m_cutting, key);
        co_return;
    }
    engine::SceneManager& scenes = engine::App::Current().scenes();
    // Looked up again each frame: scene pointers do not outlive a frame.
    while (!scenes.GetSceneByName(key)) co_await engine::NextFrame{};
    auto op = scenes.UnloadSceneAsync(scenes.GetSceneByName(key));
    while (op && !op->isDone()) co_await engine::NextFrame{};
    // Both names go with no wait in between, so an add released by m_cutting cannot still find its
    // scene in SucceedList and refuse it.
    EraseFirst(SucceedList, key);
    EraseFirst(m_cutting, key);
}

// The completed callback runs only at the end of a successful add; none of the early returns call
// it.
engine::Routine TavoScene::AddScene(const SceneListBase* scene,
                                    std::function<void(bool)> completed) {
    if (!scene) co_return;
    const std::string name = scene->Value();
    engine::LogInfo("[TavoScene ADD] :" + name);
    m_adding.push_back(name);
    // Re-adding the scene being cut (a restart) waits until that cut has removed it.
    while (Contains(m_cutting, name)) co_await engine::NextFrame{};
    if (Contains(SucceedList, name)) {
        engine::LogWarning("Already Add Scene:" + name);
        EraseFirst(m_adding, name);
        co_return;
    }
    if (Contains(RequestAddList, name)) {
        engine::LogInfo("Adding...:" + name);
        EraseFirst(m_adding, name);
        co_return;
    }
    // Listed before the load is requested, so CompletedLoadScene finds the name however soon the
    // load is reported.
    RequestAddList.push_back(name);
    auto op = engine::App::Current().scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!op) {
        // No such scene: its load will never be reported, so cuts must not wait for it.
        EraseFirst(RequestAddList, name);
        EraseFirst(m_adding, name);
        co_return;
    }
    // RequestAddList loses the name when the engine reports the load, m_requested only after the
    // bar and the fade below. Cuts wait for both, so they cannot unload a scene whose add is still
    // finishing.
    m_requested.push_back(name);

    // Lets fadeIn be called in every frame with a full bar, and once more after the loop, while
    // starting the fade just once.
    bool faded = false;
    auto fadeIn = [&] {
        if (m_UsingCameraFade && !faded) {
            CameraFade::StartAlphaFade(engine::ToColor(m_BackgroundColor), true, 1);
        }
        faded = true;
    };
    if (m_UsingProgress) {
        engine::Ref<TavoProgressBar> bar(TavoProgressBar::Show());
        while (bar) {
            if (op->isDone()) {
                // Started as a routine of its own instead of being awaited, so that this one can
                // watch the bar and time the fade.
                engine::RoutineHandle end = StartRoutine(bar->EndLoadingProgress());
                while (end.IsRunning()) {
                    // A full bar goes at the end of this frame, and a fade made in a frame is
                    // first drawn in the next: started now, it covers the scene from the first
                    // frame without the bar.
                    if (bar && bar->IsFilled()) fadeIn();
                    co_await engine::NextFrame{};
                }
                break;
            }
            bar->UpdateLoadingProgress(op->progress());
            co_await engine::NextFrame{};
        }
    }
    // Takes effect only if the fade was not started above, for example when there is no bar.
    fadeIn();
    // The name enters SucceedList before it leaves the other lists, with no wait between, so
    // waiting routines see a finished add.
    SucceedList.push_back(name);
    EraseFirst(m_requested, name);
    EraseFirst(m_adding, name);
    OnAddLevelWasLoaded(name);
    if (completed) completed(true);
}

// There is no time limit: the wait lasts until the scene's add has finished, while a null scene
// ends it at once.
engine::Routine TavoScene::WaitingLoadLevel(const SceneListBase* scene) {
    while (scene && !IsLoadLevel(scene)) co_await engine::EndOfFrame{};
}

bool TavoScene::IsLoadLevel(const SceneListBase* scene) const {
    return scene && Contains(SucceedList, scene->Value());
}

void TavoScene::SetActiveScene(const SceneListBase* scene) {
    if (scene) SetActiveScene(scene->Value());
}

void TavoScene::SetActiveScene(const std::string& key) {
    // A scene whose bar is still filling is not in SucceedList yet and is refused here, even if
    // the engine has loaded it.
    if (!Contains(SucceedList, key)) {
        engine::LogWarning("Not Find Scene:" + key);
        return;
    }
    engine::SceneManager& scenes = engine::App::Current().scenes();
    engine::Scene* scene = scenes.GetSceneByName(key);
    if (scene) {
        scenes.SetActiveScene(scene);
    } else {
        engine::LogError("Failed GetSceneByName:" + key);
    }
}

void TavoScene::OnChangeLevelStart(const std::string& sceneName) {
    engine::LogInfo("OnChangeLevelStart: " + sceneName);
}

void TavoScene::OnAddLevelWasLoaded(const std::string& sceneName) {
    engine::LogInfo("OnAddLevelWasLoaded: " + sceneName);
}

// The engine's scene name must equal the Value() used for the request, or the name stays listed
// and cuts keep waiting. Scenes loaded by other code match no entry and change nothing.
void TavoScene::CompletedLoadScene(engine::Scene* scene, engine::LoadSceneMode) {
    if (scene) EraseFirst(RequestAddList, scene->name());
}

}  // namespace Tavokit
