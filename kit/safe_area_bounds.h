#pragma once
// Keeps a UI rectangle's anchors inside the screen's safe area (notches, rounded corners).
// Runs once when created; a later change of the safe area is not followed.
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace Tavokit {

class SafeAreaBounds : public engine::Component {
public:
    engine::Ref<ui::RectTransform> target;  // its own rect transform when not set

protected:
    void Awake() override;
};

// Sets the event system's drag threshold so a finger moves half a centimetre before dragging.
class PixelDragThreshold : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace Tavokit
