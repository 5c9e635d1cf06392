#pragma once
// Screen points to rect transform space and back. Screen points are pixels from the top-left
// corner; a null camera means the screen-overlay view (world units are pixels, y up).
#include "platform/core/math.h"

namespace engine {
class Camera;
}

namespace ui {

class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point's view ray meets the rect's plane, in the rect's local space.
    // False when the plane is edge-on to the view.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                   engine::Vec2 screenPoint,
                                                   const engine::Camera* camera,
                                                   engine::Vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                   engine::Vec2 screenPoint,
                                                   const engine::Camera* camera,
                                                   engine::Vec3& worldPoint);
    // Inside the rect, edges included.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, engine::Vec2 screenPoint,
                                             const engine::Camera* camera = nullptr);
    static engine::Vec2 WorldToScreenPoint(const engine::Camera* camera, engine::Vec3 world);
};

}  // namespace ui
