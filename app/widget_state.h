#pragma once
// What the dump reports of a widget besides its place: a label's text, a toggle's state, a
// slider's value, an image's sprite.
#include <nlohmann/json.hpp>

namespace engine {
class Component;
}

namespace app {

void AddWidgetState(const engine::Component& component, nlohmann::ordered_json& object);

}  // namespace app
