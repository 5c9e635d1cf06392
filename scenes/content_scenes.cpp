// First versions of the three content scenes: a backdrop, the settings button, the popups and,
// in the world, the way to the avatar select screen.
#include <string>

#include "platform/ui/button.h"
#include "scenes/game_scenes.h"
#include "scenes/kit_template_parts.h"
#include "shell/popups/popup_layer.h"
#include "shell/popups/popup_manager.h"
#include "shell/root/main.h"

namespace scenes {

namespace {

// Wires a scene's shared buttons.
class SceneButtons : public engine::Component {
public:
    engine::Ref<ui::Button> settings;
    engine::Ref<ui::Button> toAvatar;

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
    }
};

struct SceneLook {
    const char* name;
    const char* title;
    engine::Color backdrop;
};

engine::SceneObject* BuildCommon(const SceneLook& look, SceneButtons*& buttons) {
    engine::SceneObject* canvas = CreateOverlayRoot("canvas", nullptr, 0);
    auto* backdrop = CreateImage("background", canvas, "ui/white", {0, 0});
    StretchToParent(backdrop->sceneObject());
    backdrop->color = look.backdrop;
    auto* title = CreateLabel("title", canvas, look.title, 56, ui::TextAnchor::MiddleCenter,
                              {900, 120});
    ui::RectOf(title)->SetAnchors({0.5f, 1}, {0.5f, 1});
    ui::RectOf(title)->SetAnchoredPosition({0, -110});

    auto* setting = ui::RectOf(CreateImage("btn_setting", canvas, "ui/btn_round", {110, 110}));
    setting->SetAnchors({1, 1}, {1, 1});
    setting->SetAnchoredPosition({-80, -80});
    CreateImage("icon", setting->sceneObject(), "ui/icon_settings", {66, 66});
    buttons = canvas->AddComponent<SceneButtons>();
    buttons->settings = setting->sceneObject()->AddComponent<ui::Button>();
    return canvas;
}

void BuildWorld(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas =
        BuildCommon({"scene_world", "Tavo Town", {0.80f, 0.92f, 0.98f, 1}}, buttons);
    buttons->toAvatar =
        CreateButton("btn_to_avatar", canvas, "ui/btn_primary", "My Avatars", {0, -200}, {360, 110});
    BuildPopupLayer(canvas);  // last: popups cover every button of the scene
}

void BuildSelectAvatar(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    BuildPopupLayer(
        BuildCommon({"scene_select_avatar", "Pick an avatar", {0.99f, 0.93f, 0.82f, 1}}, buttons));
}

void BuildAvatar(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    BuildPopupLayer(BuildCommon({"scene_avatar", "Avatar studio", {0.88f, 0.96f, 0.86f, 1}}, buttons));
}

}  // namespace

void RegisterContentScenes(engine::App& app) {
    app.scenes().Register("scene_world", BuildWorld);
    app.scenes().Register("scene_select_avatar", BuildSelectAvatar);
    app.scenes().Register("scene_avatar", BuildAvatar);
}

}  // namespace scenes
