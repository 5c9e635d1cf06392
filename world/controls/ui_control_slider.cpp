/*
 * Connects a slider to the selected world object and stores the result in the town. ResetControl
 * picks the object and loads its value; each value change then runs through ProgressValueChange to
 * the Apply of the scale or rotation control. Lifting the finger calls Store, which sends the
 * usage event and saves the town. The listener is registered only while the component is enabled.
 */
#include "world/controls/ui_control_slider.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/ui/slider.h"
#include "userdata/action_event.h"
#include "world/objects/world_object.h"
#include "world/store/save_world_data.h"

void UIControlSlider::Awake() {
    m_slider = engine::Ref<ui::Slider>(GetComponent<ui::Slider>());
}

void UIControlSlider::OnEnable() {
    ui::Slider* slider = m_slider.get();
    // The flag prevents a second registration, which would apply each change twice. Without a
    // slider it stays false, so a later enabling tries again.
    if (!slider || m_listening) return;
    m_listener = slider->onValueChanged.Add([this](float v) { ProgressValueChange(v); });
    m_listening = true;
}

void UIControlSlider::OnDisable() {
    if (!m_listening) return;
    m_listening = false;
    if (ui::Slider* slider = m_slider.get()) slider->onValueChanged.Remove(m_listener);
}

void UIControlSlider::ResetControl(WorldObject* target) {
    if (!target) {
        m_old_object.Reset();
        return;
    }
    // Must come before SetValue: the change handler writes to m_old_object, and would otherwise
    // put the new object's value on the previous one.
    m_old_object = engine::Ref<WorldObject>(target);
    // A change notifies the listeners, so the object takes the value back through the
    // slider's limits, as if a finger had set it.
    if (ui::Slider* slider = m_slider.get()) slider->SetValue(ValueOf(*target));
}

void UIControlSlider::ProgressValueChange(float value) {
    if (WorldObject* target = m_old_object.get()) Apply(*target, value);
}

void UIControlSlider::Store() {
    WorldObject* target = m_old_object.get();
    if (!target) return;
    userdata::SendActionEvent({"Control", EventName()});
    if (SaveWorldData* town = SaveWorldData::Instance()) {
        town->SetTransform(target);
        town->SaveFile();
    }
}

void UIControlSlider::OnPointerDown(ui::PointerEventData&) {}

void UIControlSlider::OnPointerUp(ui::PointerEventData&) {
    Store();
}

float UIControl_Scale::SliderValue(const WorldObject& target) {
    return target.transform()->localScale().x;
}

void UIControl_Scale::ApplyValue(WorldObject& target, float v) {
    target.transform()->SetLocalScale({v, v, 1});
}

void UIControl_Scale::Apply(WorldObject& target, float v) const {
    const ui::Slider* slider = m_slider.get();
    ApplyValue(target, slider ? slider->value() : v);
}

// SetValue moves the object through the change listener, so only storing is left to do here. With
// a range of 0.5 to 2.5 one notch is 0.1, and a negative count scales down.
void UIControl_Scale::WheelScale(float notches) {
    ui::Slider* slider = m_slider.get();
    if (!slider || !m_old_object) return;
    const float before = slider->value();
    const float step = (slider->maxValue() - slider->minValue()) / kWheelStepsPerRange;
    slider->SetValue(before + notches * step);
    // At a limit nothing changed: nothing to store or count.
    if (slider->value() != before) Store();
}

float UIControl_Rotation::SnapAngle(float v) {
    // nearbyint rounds exact halves to the even neighbour in the default rounding mode.
    return std::nearbyint(v / kStep) * kStep;
}

// Brings angles above 180 into the slider's range: 270 becomes -90 and 350 becomes -10, while
// exactly 180 stays.
float UIControl_Rotation::SliderValue(const WorldObject& target) {
    float z = target.transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Snapping happens here, so the object turns in steps even if the slider's value lies between two:
// 20 gives 15.
void UIControl_Rotation::ApplyValue(WorldObject& target, float v) {
    target.transform()->SetLocalEulerAngles({0, 0, SnapAngle(v)});
}
