#pragma once
// What the dump reports of a widget besides its place: a label's text, a toggle's state, a
// slider's value, an image's sprite.
#include <nlohmann/json.hpp>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace app {

void AddWidgetState(const engine::Component& component, nlohmann::ordered_json& object);

// One object's state as the dump writes it: "active" (in hierarchy) and what its widgets add.
nlohmann::ordered_json ObjectState(const engine::SceneObject& object);

}  // namespace app
