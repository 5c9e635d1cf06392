/*
 * Maps a pointer position on the track to a value, and the value back to anchors for the fill and
 * the handle. A press or drag goes through UpdateDrag to a 0..1 fraction, SetNormalizedValue
 * scales it to the range, and Set clamps, stores, redraws and notifies. The range setters feed the
 * current value back through Set so it follows the new limits.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ui {

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}
bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // A NaN would slip through the clamp, so non-finite input becomes the minimum.
    if (!std::isfinite(v)) v = min_;
    // The two limits may be in either order, but std::clamp needs the lower one first.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value survives the new limit, yet its fraction has moved: 5 in
    // 0..10 sits at 0.5, in 4..10 at about 0.17.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    // Compared after the clamp, so dragging on past the end of the track does not notify again.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        engine::Vec2 mn{0, 0}, mx{1, 1};
        // The fill grows from the starting edge: at t = 0.3 its anchors run 0 to 0.3, or 0.7 to 1
        // when reversed.
        if (reversed()) {
            (axis == 0 ? mn.x : mn.y) = 1 - t;
        } else {
            (axis == 0 ? mx.x : mx.y) = t;
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        engine::Vec2 mn{0, 0}, mx{1, 1};
        float at = reversed() ? 1 - t : t;
        if (axis == 0) {
            // Equal anchors pin the handle to one point along the track.
            mn.x = mx.x = at;
        } else {
            mn.y = mx.y = at;
        }
        handle->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The handle moves along its parent (the track); without a handle, the fill's parent.
    RectTransform* track = nullptr;
    if (handleRect) track = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!track && fillRect) track = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!track) track = RectOf(this);
    if (!track) return;
    engine::Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position,
                                                                  PressEventCamera(e), local)) {
        return;
    }
    const engine::Rect& r = track->rect();
    // Measured from the rect's edge, as local 0 need not lie there: with x = -50 and width 200,
    // local 0 gives 0.25.
    float t = horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                           : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;  // the handle follows the finger at once
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace ui
