#pragma once
// Where UI objects are on screen, for automation (dumps, tapping an object by name, scrolling
// one into view) and game code. Screen rects are pixels from the top-left corner.
#include "platform/render/rect.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace ui {

class ScrollRect;

// The camera an object's canvas is seen through; null for overlays (and non-UI objects).
const engine::Camera* ViewCameraOf(const engine::SceneObject* o);
// The screen-aligned bounds of the object's rect; false when it has no rect transform.
bool ScreenRectOf(const engine::SceneObject* o, engine::Rect& out);
// The part of the screen rect that its ancestors' clip regions (scroll views, masks) leave
// visible; empty when clipped away entirely.
engine::Rect VisibleScreenRectOf(const engine::SceneObject* o);
// The nearest scroll view above the object whose content holds it, or null.
ScrollRect* ScrollViewHolding(const engine::SceneObject* o);

}  // namespace ui
