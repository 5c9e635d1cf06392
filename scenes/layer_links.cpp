#include "scenes/layer_links.h"

#include <memory>

#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_session_links.h"
#include "game/avatar_count.h"
#include "game/main.h"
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
    app.Add<IWorldScreenShotButton>(std::make_unique<ScreenShotButtonLink>());
}

}  // namespace scenes
