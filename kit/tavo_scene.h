#pragma once
// The scene flow controller. Content scenes load additively on top of the boot scene that
// holds the controller; a change cuts the content scenes, reclaims memory and adds the next
// one, with a progress bar and a fade-in where configured. Only one change runs at a time; a
// change asked for meanwhile wins by being current when the running change adds.
#include <functional>
#include <string>
#include <vector>

#include "kit/notification_object.h"
#include "kit/scene_list_base.h"
#include "kit/singleton.h"
#include "platform/core/busy.h"
#include "platform/core/scene_manager.h"
#include "platform/render/color.h"

namespace Tavokit {

class TavoScene : public Singleton<TavoScene>, public engine::BusyReporter {
public:
    TavoScene();

    // Busy from the start of a change until its adds and cuts are through.
    std::string BusyReason() const override {
        return IsChangeScene || !RequestAddList.empty() || !m_cutting.empty() ? "changing scene"
                                                                              : "";
    }

    // Configured on the controller's scene object.
    bool m_UsingProgress = false;
    bool m_UsingCameraFade = false;
    engine::Color32 m_BackgroundColor{0, 0, 0, 255};

    NotificationObject<const SceneListBase*> curScene;
    std::vector<std::string> SucceedList;
    std::vector<std::string> RequestAddList;
    bool IsChangeScene = false;

    const SceneListBase* CurScene() const { return curScene.Value(); }
    // Empty before the first change, None after it.
    const SceneListBase* oldScene() const { return curScene.OldValue(); }

    void gotoScene(const SceneListBase* scene);
    bool backtoScene();
    void restartScene();
    void CutScene(const SceneListBase* scene);
    void CutScene(const std::string& key);
    // A routine the caller starts; `completed(true)` when the add finished.
    engine::Routine AddScene(const SceneListBase* scene, std::function<void(bool)> completed);
    engine::Routine WaitingLoadLevel(const SceneListBase* scene);
    bool IsLoadLevel(const SceneListBase* scene) const;
    void SetActiveScene(const SceneListBase* scene);
    void SetActiveScene(const std::string& key);

    virtual void OnChangeLevelStart(const std::string& sceneName);
    virtual void OnAddLevelWasLoaded(const std::string& sceneName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeScene(const SceneListBase* val);
    engine::Routine _ChangeScene(const SceneListBase* val);
    engine::Routine CutAllScene();
    engine::Routine _CutScene(const SceneListBase* scene);
    engine::Routine _CutScene(std::string key);
    void CompletedLoadScene(engine::Scene* scene, engine::LoadSceneMode mode);

    // Names whose cut is running: an add of the same name waits for it.
    std::vector<std::string> m_cutting;
    // Names whose add routine runs, from its start until the name is in SucceedList: a change
    // cuts only once they are there, or a scene still being added would outlive the change.
    std::vector<std::string> m_adding;
    // Of those, the ones whose load has been asked for: a cut waits for them as for
    // RequestAddList (an add still waiting for a cut is left out, or the two would wait on
    // each other).
    std::vector<std::string> m_requested;
    engine::ListenerToken sceneLoadedToken_ = 0;
};

}  // namespace Tavokit
