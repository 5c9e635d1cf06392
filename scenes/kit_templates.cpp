/*
 * Registers the kit's overlay builders by name, passing the functions themselves, so no overlay is
 * built at this point.
 */
#include "scenes/kit_templates.h"

#include "platform/core/app.h"
#include "scenes/kit_template_builders.h"

namespace scenes {

void RegisterKitTemplates(engine::App& app) {
    app.templates().Register("TavoMessageBox", BuildMessageBoxTemplate);
    app.templates().Register("TavoProgressBar", BuildProgressBarTemplate);
    app.templates().Register("TavoWaiting", BuildWaitingTemplate);
}

}  // namespace scenes
