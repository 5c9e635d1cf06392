#include "app/widget_state.h"

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace app {

void AddWidgetState(const engine::Component& component, nlohmann::ordered_json& object) {
    if (auto* text = dynamic_cast<const ui::Text*>(&component)) {
        object["text"] = text->text();
    } else if (auto* toggle = dynamic_cast<const ui::Toggle*>(&component)) {
        object["isOn"] = toggle->isOn();
    } else if (auto* slider = dynamic_cast<const ui::Slider*>(&component)) {
        object["value"] = slider->value();
    } else if (auto* image = dynamic_cast<const ui::Image*>(&component)) {
        object["sprite"] = image->sprite ? image->sprite->name() : "";
    }
}

}  // namespace app
