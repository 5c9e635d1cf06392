#pragma once
// The game's root component: it lives in the boot scene, is the scene flow controller, sets
// the device up, keeps rendering cheap while nobody touches the screen, routes between the
// three content scenes, answers the back key and sends the usage events.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "avatar/defines/defines.h"
#include "kit/tavo_scene.h"

class main : public Tavokit::TavoScene {
public:
    // Configured on the root's scene object; never written by code.
    int atype = 0;
    Defines::eWorldMenuType m_start_menu_type = Defines::eWorldMenuType::world_001;
    std::vector<Defines::eWorldMenuType> m_active_menus;

    static void SettingDevice();
    static void GotoWorldScene();
    static void GotoSelectAvatarScene();
    // Into the editor with a new avatar of type `atype`.
    static void GotoAvatarScene(std::int32_t atype);
    // Into the editor with saved avatar `aid`; nothing when it is not saved.
    static void WorldToAvatarScene(std::int64_t aid);
    static void RestartScene(bool bSkipMenu);
    static void EventAction(const std::string& title);
    static void EventAction(const std::string& title, const std::string& msg);
    static void EventAction(const std::string& title, const std::string& msg1,
                            const std::string& msg2);
    static void ExitGame();

    void InitializeUsageTracking();
    void EventLogin(const std::string& title);

    void OnChangeLevelStart(const std::string& sceneName) override;
    void OnAddLevelWasLoaded(const std::string& sceneName) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void BackKey();
    static bool BackKeyWentDown();
    // Tells the player, in a message box, when their data cannot be kept or was set aside.
    void TellStorageTrouble();
};
