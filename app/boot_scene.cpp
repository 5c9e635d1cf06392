/*
 * Registers the UI gallery as the engine's own sample scene.
 */
#include "app/boot_scene.h"

#include "app/ui_gallery.h"
#include "platform/core/app.h"

namespace app {

void RegisterEngineScenes(engine::App& app) { RegisterUiGalleryScene(app); }

}  // namespace app
