/*
 * Hands the app everything the game adds to it, in one pass: the links between layers first, then
 * object templates, scenes, settings and finally the avatar and world data. Each step is a call
 * into another module, and the app is the only thing passed between them.
 */
#include "scenes/game_content.h"

#include "avatar/data/register_avatar_data.h"
#include "kit/setting.h"
#include "platform/core/app.h"
#include "platform/resources/resource_catalogue.h"
#include "scenes/game_scenes.h"
#include "scenes/kit_templates.h"
#include "scenes/layer_links.h"
#include "scenes/template_ads_manager.h"
#include "scenes/template_screenshot.h"
#include "scenes/template_avatar_fx.h"
#include "scenes/template_avatar_object.h"
#include "scenes/template_world_object.h"
#include "scenes/world_avatar_window_builder.h"
#include "scenes/world_stickers_builder.h"
#include "world/data/register_world_data.h"

namespace scenes {

void RegisterGameContent(engine::App& app) {
    LinkGameLayers(app);
    RegisterKitTemplates(app);
    RegisterAdsManagerTemplate(app);
    RegisterAvatarFxTemplates(app);
    RegisterAvatarObjectTemplate(app);
    RegisterWorldObjectTemplate(app);
    RegisterAvatarEditorTemplates(app);
    RegisterAvatarWindowTemplates(app);
    RegisterWorldStickerTemplates(app);
    RegisterScreenShotTemplates(app);
    RegisterBootScene(app);
    RegisterContentScenes(app);
    // The catalogue may be absent; then just the settings registration is skipped and the data
    // below is still registered.
    if (auto* catalogue = app.Get<engine::ResourceCatalogue>())
        Tavokit::Setting::Register(*catalogue);
    RegisterAvatarData(app);
    RegisterWorldData(app);
}

}  // namespace scenes
