#pragma once
// Finds the graphics of its canvas under a screen point: rotated and scaled rects, skipping
// graphics that are no raycast target, inactive objects and whatever a clip region hides.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {
class Camera;
}

namespace ui {

class Canvas;

class GraphicRaycaster : public engine::Component {
public:
    // Configured fields.
    bool ignoreReversedGraphics = true;  // a graphic turned away from the view is not hit

    // Appends the hits under `screenPoint`, in draw order (back to front); the event system
    // sorts across canvases. No allocation once `out` has grown.
    void Raycast(engine::Vec2 screenPoint, std::vector<RaycastResult>& out);

    Canvas* canvas() const;
    const engine::Camera* eventCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui

namespace ui {
// The camera the pointer's press (else its current hit) was seen through; null for overlays.
const engine::Camera* PressEventCamera(const PointerEventData& e);
}  // namespace ui
