#pragma once
// What the event system knows about one pointer (the mouse, or one finger) and what a
// raycast hit reports.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace ui {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
    engine::Ref<engine::SceneObject> object;
    Graphic* graphic = nullptr;  // valid for the current frame only
    GraphicRaycaster* module = nullptr;
    int layer = 0;                // the hit object's layer
    int sortingOrder = 0;         // of its canvas
    int depth = 0;                // draw order within the canvas; higher is in front
    bool overlay = false;         // on a screen-overlay canvas (in front of cameras)
    float cameraDepth = 0;        // of the camera that draws its canvas
    engine::Vec2 screenPosition;  // pixels, origin top left
    engine::Vec3 worldPosition;
    void Clear() { *this = RaycastResult{}; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    int pointerId = -1;  // -1 the mouse's left button, finger ids from 0
    InputButton button = InputButton::Left;
    engine::Vec2 position;       // pixels, origin top left
    engine::Vec2 delta;          // since the last frame
    engine::Vec2 pressPosition;  // where the press began
    engine::Vec2 scrollDelta;

    engine::Ref<engine::SceneObject> pointerEnter;     // the object under the pointer
    engine::Ref<engine::SceneObject> pointerPress;     // what took the press
    engine::Ref<engine::SceneObject> rawPointerPress;  // what was under the press
    engine::Ref<engine::SceneObject> pointerDrag;      // what takes the drag
    engine::Ref<engine::SceneObject> lastPress;
    // Objects that heard enter and not yet exit, from the deepest outwards.
    std::vector<engine::Ref<engine::SceneObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    // Set by a handler that took the event, so the caller can tell.
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace ui
