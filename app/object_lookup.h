#pragma once
// Finding the objects scripts name: "NAME", or "A/B" for an object named B inside one named A.
#include <optional>
#include <string>

#include "platform/render/rect.h"

namespace engine {
class SceneObject;
}

namespace app {

// The first active match in tree order (scenes in load order), or null.
engine::SceneObject* FindActiveObject(const std::string& path);
// The first match, active or not.
engine::SceneObject* FindObject(const std::string& path);

// Where the object shows on screen: pixels, origin top-left. A UI object's rect, else the
// bounds of the sprite a camera draws for it. Empty for objects with no extent.
std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject& object);

// The part of the object's screen rect that masks and scroll views above it leave visible.
std::optional<engine::Rect> VisibleRectOf(const engine::SceneObject& object);

// A UI object (it has a rect transform), as opposed to one placed in the world.
bool IsUiObject(const engine::SceneObject& object);

}  // namespace app
