#include "scenes/layer_links.h"

#include <memory>

#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_session_links.h"
#include "avatar/select/select_avatar_links.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "avatar_ui/editor/ui_avatar_manager.h"
#include "game/avatar_count.h"
#include "game/main.h"
#include "kit/tavo_scene.h"
#include "platform/core/app.h"
#include "screenshot/ui_screen_shot_manager.h"
#include "userdata/i_audio_sound_player.h"
#include "world/avatar_window/avatar_window_links.h"
#include "world/manager/town_picker.h"
#include "world/screen/world_screen_links.h"

namespace scenes {

namespace {

class SavedAvatarCount : public IAvatarCount {
public:
    int CountAvatar() const override {
        SaveAvatarData* data = SaveAvatarData::Instance();
        return data ? data->CountAvatar() : 0;
    }
};

// The editor leaves for the world through the root's scene routing.
class RootSessionExit : public IAvatarSessionExit {
public:
    void GotoWorld() override { main::GotoWorldScene(); }
};

// The select screen reads the root's configured avatar type and enters the editor through it.
class RootSelectRoute : public ISelectAvatarRoute {
public:
    std::int32_t ConfiguredType() const override {
        auto* root = dynamic_cast<main*>(Tavokit::TavoScene::Instance());
        return root ? root->atype : 0;
    }
    void GotoAvatarScene(std::int32_t atype) override { main::GotoAvatarScene(atype); }
};

// The session tells the editor's screen and menus what it opened and changed; a part that is
// not in the scene is skipped.
class EditorViewLink : public IAvatarEditorView {
public:
    void InitScreen(AvatarObject& avatar) override {
        if (UIAvatarManager* screen = UIAvatarManager::Instance()) screen->Init(avatar);
    }
    void InitMenu() override {
        if (UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance()) menu->InitMunu();
    }
    void LoadPartsColor(const AvatarResources& res) override {
        if (UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance()) menu->LoadPartsColor(res);
    }
    void LoadPartsColor(AvatarObject& avatar) override {
        if (UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance()) menu->LoadPartsColor(avatar);
    }
    void UpdateSubMenu(AvatarObject& avatar) override {
        UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance();
        if (ButtonScroll_AvatarMainItem* open = menu ? menu->CurMenu() : nullptr)
            open->UpdateSubMenu(&avatar);
    }
};

// The town screen reads the root's town settings and leaves through its scene routing.
class RootWorldLink : public IWorldRoot {
public:
    std::optional<WorldTownSettings> TownSettings() const override {
        auto* root = dynamic_cast<main*>(Tavokit::TavoScene::Instance());
        if (!root) return std::nullopt;
        return WorldTownSettings{root->m_start_menu_type, root->m_active_menus};
    }
    bool GotoSelectAvatarScene() override {
        if (!dynamic_cast<main*>(Tavokit::TavoScene::Instance())) return false;
        main::GotoSelectAvatarScene();
        return true;
    }
};

// The town's avatar window leaves for the avatar scenes through the root's scene routing.
class RootWorldAvatarScenes : public IWorldAvatarScenes {
public:
    void OnButtonToAvatar() override { main::GotoSelectAvatarScene(); }
    void WorldToAvatarScene(std::int64_t aid) override { main::WorldToAvatarScene(aid); }
};

// The town screen shows the screenshot buttons in its world mode only.
class ScreenShotButtonLink : public IWorldScreenShotButton {
public:
    bool HasScreenShotManager() const override { return UIScreenShotManager::Instance() != nullptr; }
    void SetScreenShotButton(bool active) override {
        if (UIScreenShotManager* manager = UIScreenShotManager::Instance())
            manager->SetActiveScreenShot(active);
    }
};

}  // namespace

void LinkGameLayers(engine::App& app) {
    app.Add<Tavokit::ISoundPlayer>(std::make_unique<iAudioSoundPlayer>());
    app.Add<IAvatarCount>(std::make_unique<SavedAvatarCount>());
    app.Add<IAvatarSessionExit>(std::make_unique<RootSessionExit>());
    app.Add<IWorldRoot>(std::make_unique<RootWorldLink>());
    app.Add<IWorldAvatarScenes>(std::make_unique<RootWorldAvatarScenes>());
    app.Add<engine::WorldPicker>(std::make_unique<TownPicker>());
    app.Add<ISelectAvatarRoute>(std::make_unique<RootSelectRoute>());
    app.Add<IAvatarEditorView>(std::make_unique<EditorViewLink>());
    app.Add<IWorldScreenShotButton>(std::make_unique<ScreenShotButtonLink>());
}

}  // namespace scenes
