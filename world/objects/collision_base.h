#pragma once
// What every placed object can do with its animated part: the small scale punches of picking
// and flipping, the mirror turn, and shrinking away while it is held over the recycle area.
// The animation child is scaled and turned; the root is only placed.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace ui {
class RectTransform;
}

class EventTrigger;

class CollisionBase : public engine::Component {
public:
    static constexpr float kPunchTime = 0.1f;
    static constexpr std::int64_t kVibrationMilliseconds = 10;

    // Configured fields.
    engine::Ref<ui::RectTransform> m_rtRoot;
    // Carries the picture and the hit-test image; turned 180 degrees about y to mirror.
    engine::Ref<ui::RectTransform> m_rtAnmation;
    // The trigger area; its local scale is the picture's pixel size.
    engine::Ref<ui::RectTransform> m_rtTrigger;

    // Found under the trigger child at the creation step.
    engine::Ref<EventTrigger> m_event_trigger;

    // False until the object has a picture; only objects with one can be picked.
    bool UsingCollision() const { return m_using_collision; }
    void SetUsingCollision(bool v) { m_using_collision = v; }
    // True while the held object is over the recycle area.
    bool IsCollision() const { return m_is_collision; }
    void SetIsCollision(bool v) { m_is_collision = v; }

    void ResetAnimation();
    // Pick reaction.
    void EventPicing();
    // A lighter pick reaction.
    void EventPicking();
    void EventClick();
    // Mirrors the object (or unmirrors it) with a sideways punch.
    void EventFlip();
    void EventCollsionEnter();
    void EventCollsionExit();
    void SetCollsionSize(engine::Vec2 size);
    void SetCenterPosition(engine::Vec2 pos);

protected:
    void Awake() override;

private:
    // Stops what the animation child was doing and punches its vertical scale.
    void PunchScaleY(float to);

    bool m_using_collision = false;
    bool m_is_collision = false;
};
