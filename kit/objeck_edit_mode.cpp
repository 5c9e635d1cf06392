/*
 * Logs the closing line of ObjeckEditMode::Build, apart from the template header, which needs no
 * fmt.
 */
#include "kit/objeck_edit_mode.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace Tavokit::objeck_edit_detail {

void LogBuilt(const engine::SceneObject& target, std::size_t count) {
    engine::LogInfo(fmt::format("Build To {} - ({})", target.name(), count));
}

}  // namespace Tavokit::objeck_edit_detail
