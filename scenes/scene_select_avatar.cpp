// The avatar select screen: for now the settings and the way home.
#include "platform/ui/rect_transform.h"
#include "scenes/content_common.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"

namespace scenes {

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

}  // namespace scenes
