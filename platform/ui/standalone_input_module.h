#pragma once
// Turns the input's pointer and touches into pointer notifications.
//
// A mouse hovers: enter/exit follow it as it moves, pressed or not. A finger hovers only while
// down: enter comes with its press, exit with its release. Enter and exit keep flowing during
// a drag, so a drop target sees the pointer arrive. A press that moves past the drag
// threshold gives no click.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {
class Input;
}

namespace ui {

class EventSystem;

enum class PointerMode {
    Auto = 0,  // a mouse once the pointer moves with nothing down; fingers until then
    Mouse = 1,
    Touch = 2,
};

class StandaloneInputModule : public engine::Component {
public:
    // Configured fields.
    PointerMode pointerMode = PointerMode::Auto;

    void Process(EventSystem& system);

    bool usingTouches() const { return usingTouches_; }

protected:
    void OnDisable() override;

private:
    PointerEventData& GetPointer(int id, bool& created);
    void RemovePointer(int id);
    void ClearAll();
    bool DecideTouches(const engine::Input& input);

    void ProcessMouse(EventSystem& system, const engine::Input& input);
    void ProcessTouches(EventSystem& system, const engine::Input& input);
    void Raycast(EventSystem& system, PointerEventData& p);
    void Press(EventSystem& system, PointerEventData& p);
    void Release(PointerEventData& p);
    void Move(PointerEventData& p, engine::SceneObject* over);
    void Drag(EventSystem& system, PointerEventData& p);
    void Cancel(PointerEventData& p);

    std::vector<PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;  // reused every frame
    engine::Vec2 lastMouse_;
    bool usingTouches_ = false;
    bool mouseSeen_ = false;
};

// The common ancestor of two objects (either may be null), or null.
engine::SceneObject* FindCommonRoot(engine::SceneObject* a, engine::SceneObject* b);
// Exit to what the pointer leaves, enter to what it arrives at, up to their common ancestor.
void HandlePointerExitAndEnter(PointerEventData& p, engine::SceneObject* newEnter);

}  // namespace ui
