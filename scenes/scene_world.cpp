// The town screen: for now the way to the avatar select screen and the town's music.
#include "platform/ui/rect_transform.h"
#include "scenes/content_common.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/popup_layer.h"
#include "userdata/i_audio.h"

namespace scenes {

namespace {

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

}  // namespace

void BuildWorld(engine::Scene&) {
    SceneButtons* buttons = nullptr;
    engine::SceneObject* canvas = BuildCommon({"Tavo Town", look::kSkin.backdrop.world}, buttons);
    buttons->toAvatar =
        look::TextButton<ui::Button>("btn_to_avatar", canvas, look::kSkin.sprite.buttonPrimary,
                                     "My Avatars", {0, -200}, {360, 110});
    canvas->AddComponent<TownMusic>();
    BuildPopupLayer(canvas);  // last: popups cover every button of the scene
}

}  // namespace scenes
