#pragma once
// The recycle area in front of the town: an object held over it shrinks away, and releasing
// it there deletes it (the world manager's release step reads IsCollision). Leaving is taken
// at the end of the frame, so a release over the area, whose pointer-leave comes in the same
// frame, still finds the object marked.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/event_interfaces.h"

class WorldObject;

class Button_RecycleArea : public engine::Component,
                           public ui::IPointerEnterHandler,
                           public ui::IPointerExitHandler {
public:
    // Configured fields.
    engine::Ref<engine::SceneObject> goHighlight;

    // The pending exit, if any.
    engine::RoutineHandle coPointerExit;

    void OnPointerEnter(ui::PointerEventData& data) override;
    void OnPointerExit(ui::PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    engine::Routine DoPointerExit();
    // The object the finger holds now; null without a world manager or when nothing is held.
    static WorldObject* HeldObject();
};
