#include "scenes/game_content.h"

#include "scenes/kit_templates.h"
#include "scenes/template_ads_manager.h"

namespace scenes {

void RegisterGameContent(engine::App& app) {
    RegisterKitTemplates(app);
    RegisterAdsManagerTemplate(app);
}

}  // namespace scenes
