#include "scenes/game_content.h"

#include "scenes/kit_templates.h"

namespace scenes {

void RegisterGameContent(engine::App& app) { RegisterKitTemplates(app); }

}  // namespace scenes
