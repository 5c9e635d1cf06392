// The avatar editor screen: for now the settings and the screen's music.
#include "scenes/content_common.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"

namespace scenes {

void BuildAvatar(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas =
        BuildCommon({"Avatar studio", look::kSkin.backdrop.avatar}, buttons);
    canvas->AddComponent<ScreenMusic>()->m_music = "bgm_avatar";
    BuildPopupLayer(canvas);
}

}  // namespace scenes
