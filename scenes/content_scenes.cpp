// First versions of the three content scenes: a backdrop, the settings button, the popups, the
// scene's music, in the world the way to the avatar select screen and from there the way home.
#include <string>

#include "game/main.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game_scenes.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"
#include "shell/popups/popup_manager.h"
#include "userdata/i_audio.h"

namespace scenes {

namespace {

// Wires a scene's shared buttons.
class SceneButtons : public engine::Component {
public:
    engine::Ref<ui::Button> settings;
    engine::Ref<ui::Button> toAvatar;
    engine::Ref<ui::Button> home;

protected:
    void Start() override {
        if (settings) {
            settings->onClick.Add([] {
                main::EventAction("ButtonSetting");
                if (PopupManager* popups = PopupManager::Instance())
                    popups->OpenPopup(PopupWindow::ePopup::Setting);
            });
        }
        if (toAvatar) toAvatar->onClick.Add([] { main::GotoSelectAvatarScene(); });
        if (home) home->onClick.Add([] { main::GotoWorldScene(); });
    }
};

// The avatar screens' music: each starts its own loop when it starts.
class ScreenMusic : public engine::Component {
public:
    std::string m_music;

protected:
    void Start() override {
        if (iAudio* audio = iAudio::Instance()) audio->PlayMusic(m_music);
    }
};

// The world's music, started as a town is shown and kept going when it already plays; the
// world manager takes this over once it loads towns.
class TownMusic : public engine::Component {
protected:
    void Start() override {
        iAudio* audio = iAudio::Instance();
        if (!audio || audio->IsPlaying("bgm_game")) return;
        audio->StopMusic();
        audio->PlayMusic("bgm_game");
    }
};

struct SceneStyle {
    const char* title;
    engine::Color backdrop;
};

engine::SceneObject* BuildCommon(const SceneStyle& style, SceneButtons*& buttons) {
    engine::SceneObject* canvas = look::OverlayRoot("canvas", nullptr, 0);
    look::Backdrop("background", canvas, style.backdrop, true);
    auto* title = look::Label("title", canvas, style.title, look::kSkin.text.sceneTitle);
    ui::RectOf(title)->Place({0.5f, 1}, {0, -110}, {900, 120});

    auto* setting = look::RoundButton<ui::Button>("btn_setting", canvas, look::kSkin.icon.settings,
                                                  {0, 0}, 110);
    ui::RectOf(setting)->Place({1, 1}, {-80, -80}, {110, 110});
    buttons = canvas->AddComponent<SceneButtons>();
    buttons->settings = setting;
    return canvas;
}

void BuildWorld(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas = BuildCommon({"Tavo Town", look::kSkin.backdrop.world}, buttons);
    buttons->toAvatar =
        look::TextButton<ui::Button>("btn_to_avatar", canvas, look::kSkin.sprite.buttonPrimary,
                                     "My Avatars", {0, -200}, {360, 110});
    canvas->AddComponent<TownMusic>();
    BuildPopupLayer(canvas);  // last: popups cover every button of the scene
}

void BuildSelectAvatar(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas =
        BuildCommon({"Pick an avatar", look::kSkin.backdrop.selectAvatar}, buttons);
    // Back to the town without the back key: the corner opposite the settings.
    buttons->home =
        look::RoundButton<ui::Button>("btn_home", canvas, look::kSkin.icon.home, {0, 0}, 110);
    ui::RectOf(buttons->home.get())->Place({0, 1}, {80, -80}, {110, 110});
    canvas->AddComponent<ScreenMusic>()->m_music = "bgm_select";
    BuildPopupLayer(canvas);
}

void BuildAvatar(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas =
        BuildCommon({"Avatar studio", look::kSkin.backdrop.avatar}, buttons);
    canvas->AddComponent<ScreenMusic>()->m_music = "bgm_avatar";
    BuildPopupLayer(canvas);
}

}  // namespace

void RegisterContentScenes(engine::App& app) {
    app.scenes().Register("scene_world", BuildWorld);
    app.scenes().Register("scene_select_avatar", BuildSelectAvatar);
    app.scenes().Register("scene_avatar", BuildAvatar);
}

}  // namespace scenes
