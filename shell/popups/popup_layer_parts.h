#pragma once
// The popups' own piece: their panel with its title ribbon. Everything else they are drawn
// with is the game's common art widgets (shell/look).
#include <string>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace popup_parts {

// A popup's panel of `size`, centred, with its title on a ribbon across the top edge.
engine::SceneObject* Panel(const std::string& name, engine::SceneObject* parent,
                           const std::string& title, engine::Vec2 size);

}  // namespace popup_parts
