/*
 * Supplies what the screens share: BuildCommon lays out the canvas, and the components act once
 * they start, SceneButtons by adding click handlers and ScreenMusic by playing its track.
 */
#include "scenes/content_common.h"

#include "game/main.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_manager.h"
#include "userdata/i_audio.h"

namespace scenes {

// Null buttons are skipped, so a scene fills in just those it has. BuildCommon sets `settings` and
// hands the component back through `buttons` for the rest, which must be assigned before Start: a
// button set later gets no handler.
void SceneButtons::Start() {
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

void ScreenMusic::Start() {
    if (iAudio* audio = iAudio::Instance()) audio->PlayMusic(m_music);
}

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

}  // namespace scenes
