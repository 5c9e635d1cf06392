/*
 * Holds the parts of ResourcesEx that do not depend on the requested type: the missing-path
 * warning and the template lookup.
 */
#include "kit/resources_ex.h"

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace Tavokit {

void ResourcesEx::LogMissing(const std::string& path) {
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    const std::string where = catalogue ? " (in " + catalogue->folder().string() + ")" : "";
    engine::LogWarning("ResourcesEx: missing resource '" + path + "'" + where);
}

// Load caches a null result too, so the App must exist before a path is first requested.
std::shared_ptr<void> ResourcesEx::LoadTemplate(const std::string& path) {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->templates().Get(path) : nullptr;
}

}  // namespace Tavokit
