#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along its track.
// onValueChanged fires only when the value changes.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace ui {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    // Configured fields.
    engine::Ref<RectTransform> fillRect;    // stretched from the start to the value
    engine::Ref<RectTransform> handleRect;  // placed at the value; its parent is the track
    SliderDirection direction = SliderDirection::LeftToRight;
    engine::Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool horizontal() const;
    bool reversed() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace ui
