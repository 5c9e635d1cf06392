#pragma once
// A colour picker: a saturation/value square beside a hue bar. Pressing or dragging in either
// picks; setting the current colour moves the handles. onValueChanged fires only when the
// colour changes.
#include <memory>

#include "platform/core/event.h"
#include "platform/render/color.h"
#include "platform/render/texture2d.h"
#include "platform/ui/color_hsv.h"
#include "platform/ui/event_interfaces.h"

namespace ui {

class RawImage;
class RectTransform;

class ColorPicker : public engine::Component,
                    public IPointerDownHandler,
                    public IInitializePotentialDragHandler,
                    public IDragHandler {
public:
    // Configured fields.
    engine::Ref<RectTransform> svArea;  // x: saturation, y: value
    engine::Ref<RectTransform> svHandle;
    engine::Ref<RectTransform> hueArea;  // vertical: hue 0 at the bottom
    engine::Ref<RectTransform> hueHandle;
    engine::Ref<RawImage> svImage;   // filled with the square's colours for the current hue
    engine::Ref<RawImage> hueImage;  // filled with the hue spectrum
    engine::Event<engine::Color> onValueChanged;

    engine::Color CurrentColor() const { return color_; }
    void SetCurrentColor(engine::Color c);
    Hsv hsv() const { return hsv_; }
    // Picks by hue, saturation and value (each 0..1).
    void SetHsv(Hsv hsv);
    // Shows the current colour again from scratch: handles, square and a hue read from the
    // colour (a grey keeps no hue of its own, so the bar returns to red).
    void ResetHSV();

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Awake() override;

private:
    enum class Area { None, Square, Hue };
    void Pick(const PointerEventData& e);
    void ChangeTo(Hsv hsv, engine::Color rgb);
    void UpdateDisplay();
    void FillSquare();

    engine::Color color_ = engine::Color::white;
    Hsv hsv_{0, 0, 1};
    Area dragging_ = Area::None;
    std::shared_ptr<engine::Texture2D> squareTexture_;
    std::shared_ptr<engine::Texture2D> hueTexture_;
    float squareHue_ = -1;
};

}  // namespace ui
