// "TavoWaiting": a dim over the game and a small panel with the spinner turning in it.
#include "kit/spinner.h"
#include "kit/tavo_waiting.h"
#include "scenes/kit_template_builders.h"
#include "scenes/kit_template_parts.h"

namespace scenes {

engine::SceneObject* BuildWaitingTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root = CreateOverlayRoot("TavoWaiting", parent, kWaitingSortingOrder);
    root->AddComponent<Tavokit::TavoWaiting>();
    CreateBlocker(root);
    engine::SceneObject* panel =
        CreateImage("panel", root, "ui/panel_message", {200, 200})->sceneObject();
    ui::Image* spinner = CreateImage("spinner", panel, "ui/spinner", {120, 120});
    spinner->raycastTarget = false;
    spinner->sceneObject()->AddComponent<Tavokit::Spinner>();
    return root;
}

}  // namespace scenes
