#pragma once
// The frame's pointer processing: each update the input module turns the input into pointer
// notifications. Also keeps the selected object and raycasts all canvases for game code.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_event_data.h"

namespace ui {

class StandaloneInputModule;

class EventSystem : public engine::Component {
public:
    // Configured fields.
    int pixelDragThreshold = 10;  // pixels a press must move before it becomes a drag
    bool sendNavigationEvents = true;

    // The first enabled event system of the current App, or null.
    static EventSystem* current();

    engine::SceneObject* selectedObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null clears).
    void SetSelectedObject(engine::SceneObject* o);

    // Every graphic under the pointer's position, front to back, across all canvases.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& out) const;
    std::vector<RaycastResult> RaycastAll(engine::Vec2 screenPoint) const;

    // Runs the input module now (tests, or hosts that drive the UI themselves).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> selected_;
    bool selecting_ = false;
};

}  // namespace ui
