/*
 * Turns live components into JSON fields: ObjectState starts one object with its active flag, then
 * passes it through AddWidgetState for each component not destroyed, which sets at most one key a
 * time.
 */
#include "app/widget_state.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite_renderer.h"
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
        // Without a sprite the key is still written, as an empty string.
        object["sprite"] = image->sprite ? image->sprite->name() : "";
    } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&component)) {
        object["sprite"] = sprite->sprite ? sprite->sprite->name() : "";  // a world object's
    }
}

nlohmann::ordered_json ObjectState(const engine::SceneObject& object) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["active"] = object.activeInHierarchy();
    // The components share one object, so where two write the same key the later one replaces the
    // earlier.
    for (auto& c : object.components()) {
        if (!c->IsDestroyed()) AddWidgetState(*c, state);
    }
    return state;
}

}  // namespace app
