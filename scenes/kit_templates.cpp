#include "scenes/kit_templates.h"

namespace scenes {

void RegisterKitTemplates(engine::App& /*app*/) {}

}  // namespace scenes
