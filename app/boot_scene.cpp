#include "app/boot_scene.h"

#include "app/ui_gallery.h"
#include "platform/core/app.h"

namespace app {

void RegisterEngineScenes(engine::App& app) {
    // Empty for now: the game's root component joins it when the shell is built.
    app.scenes().Register(kBootSceneName,
                          [](engine::Scene&) { engine::SceneObject::Create("boot"); });
    RegisterUiGalleryScene(app);
}

}  // namespace app
