// "TavoWaiting": a dim over the game and a small panel with the spinner turning in it.
#include "kit/spinner.h"
#include "kit/tavo_waiting.h"
#include "scenes/kit_template_builders.h"
#include "shell/look/art_widgets.h"

namespace scenes {

engine::SceneObject* BuildWaitingTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root = look::OverlayRoot("TavoWaiting", parent, kWaitingSortingOrder);
    root->AddComponent<Tavokit::TavoWaiting>();
    look::Blocker(root)->sceneObject()->SetName("waiting_cover");  // as scripts name it
    ui::Image* panelImage =
        look::Picture("panel", root, look::kSkin.sprite.panelMessage, {0, 0}, {200, 200});
    panelImage->raycastTarget = false;  // the cover takes every press itself
    engine::SceneObject* panel = panelImage->sceneObject();
    ui::Image* spinner =
        look::Picture("spinner", panel, look::kSkin.sprite.spinner, {0, 0}, {120, 120});
    spinner->raycastTarget = false;
    spinner->sceneObject()->AddComponent<Tavokit::Spinner>();
    return root;
}

}  // namespace scenes
