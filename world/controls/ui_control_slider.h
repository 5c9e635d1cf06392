#pragma once
// The object panel's two sliders. Each acts on the object that was selected when the panel was
// shown: the object follows every value change while the finger drags, and the town stores the
// result only when the finger is lifted, so a drag is one write and one usage event.
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/ui/event_interfaces.h"
#include "world/manager/world_manager.h"

namespace ui {
class Slider;
}
class WorldObject;

class UIControlSlider : public engine::Component,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler {
public:
    // Taken from the same scene object at the creation step.
    engine::Ref<ui::Slider> m_slider;
    // The object the slider acts on; none clears it.
    engine::Ref<WorldObject> m_old_object;

    // Points the control at `target` and moves the slider to the object's value; setting the
    // value hands it back to the object through the slider's limits (and steps).
    void ResetControl(WorldObject* target);
    // The slider's value-change handler: the object follows, nothing is stored.
    void ProgressValueChange(float value);
    // Stores the object's transform in the town and sends the control's usage event.
    void Store();

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The slider value that shows `target`.
    virtual float ValueOf(const WorldObject& target) const = 0;
    // Puts the slider value `v` on `target`.
    virtual void Apply(WorldObject& target, float v) const = 0;
    // The second part of the "Control" usage event.
    virtual const char* EventName() const = 0;

private:
    engine::ListenerToken m_listener = 0;
    bool m_listening = false;
};

// Uniform scale: the slider value is the object's scale factor. The mouse wheel drives it as
// a finger does: a notch moves the slider a twentieth of its range, and the result is stored.
class UIControl_Scale : public UIControlSlider, public IWorldScaleControl {
public:
    static constexpr float kWheelStepsPerRange = 20;

    void WheelScale(float notches) override;
    static float SliderValue(const WorldObject& target);
    static void ApplyValue(WorldObject& target, float v);

protected:
    float ValueOf(const WorldObject& target) const override { return SliderValue(target); }
    // The scale is read from the slider itself, which has just taken `v`.
    void Apply(WorldObject& target, float v) const override;
    const char* EventName() const override { return "Scale"; }
};

// Rotation about the screen's axis in steps of 15 degrees; the slider works in (-180, 180].
class UIControl_Rotation : public UIControlSlider {
public:
    static constexpr float kStep = 15;

    // The nearest step, exact halves to the even step: 22.5 and 37.5 both give 30.
    static float SnapAngle(float v);
    static float SliderValue(const WorldObject& target);
    static void ApplyValue(WorldObject& target, float v);

protected:
    float ValueOf(const WorldObject& target) const override { return SliderValue(target); }
    void Apply(WorldObject& target, float v) const override { ApplyValue(target, v); }
    const char* EventName() const override { return "Rotation"; }
};
