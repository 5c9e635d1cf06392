#include "kit/resources_ex.h"

#include "platform/core/log.h"

namespace Tavokit {

void ResourcesEx::LogMissing(const std::string& path) {
    engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
    const std::string where = catalogue ? " (in " + catalogue->folder().string() + ")" : "";
    engine::LogWarning("ResourcesEx: missing resource '" + path + "'" + where);
}

}  // namespace Tavokit
