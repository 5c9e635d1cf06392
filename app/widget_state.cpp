#include "app/widget_state.h"

#include "platform/ui/image.h"

namespace app {

void AddWidgetState(const engine::Component& component, nlohmann::ordered_json& object) {
    if (auto* image = dynamic_cast<const ui::Image*>(&component)) {
        object["sprite"] = image->sprite ? image->sprite->name() : "";
    }
}

}  // namespace app
