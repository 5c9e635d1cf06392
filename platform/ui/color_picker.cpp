/*
 * Keeps a hue, saturation and value triple beside the RGB colour and turns presses on the square
 * or the hue bar into changes of both. A press chooses the area, later drags reuse that choice,
 * and Pick passes the new triple to SetHsv. Both setters end in ChangeTo, which stores the pair,
 * moves the handles and then fires the event. The triple is stored because greys and black lose
 * their hue in RGB.
 */
#include "platform/ui/color_picker.h"

#include <algorithm>

#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ui {

namespace {
constexpr int kSquarePixels = 32;
constexpr int kHuePixels = 64;

// Where `screen` falls in `area`, 0..1 per axis (clamped); false off the area's plane.
bool Normalised(RectTransform* area, const PointerEventData& e, engine::Vec2& out) {
    engine::Vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     area, e.position, PressEventCamera(e), local)) {
        return false;
    }
    const engine::Rect& r = area->rect();
    // With r.x -50 and width 200, a local x of 0 gives 0.25. An empty axis gives 0 instead of
    // dividing by zero.
    out = {r.width > 0 ? std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f) : 0,
           r.height > 0 ? std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f) : 0};
    return true;
}

bool SameColor(const engine::Color& a, const engine::Color& b) {
    return engine::ToColor32(a) == engine::ToColor32(b);
}
}  // namespace

void ColorPicker::Awake() {
    hueTexture_ = std::make_shared<engine::Texture2D>(1, kHuePixels);
    for (int y = 0; y < kHuePixels; ++y) {
        // Sampled at pixel centres: row 0 gets hue 0.5/64, row 63 gets 63.5/64.
        hueTexture_->SetPixel(0, y, HsvToRgb({(y + 0.5f) / kHuePixels, 1, 1}));
    }
    hueTexture_->Apply();
    squareTexture_ = std::make_shared<engine::Texture2D>(kSquarePixels, kSquarePixels);
    UpdateDisplay();
}

void ColorPicker::SetCurrentColor(engine::Color c) {
    Hsv hsv = RgbToHsv(c);
    // A grey or black has no hue of its own: keep the one on show.
    if (hsv.s <= 0 || hsv.v <= 0) hsv.h = hsv_.h;
    // Black also loses its saturation, so the handle drops straight down instead of jumping to the
    // left edge.
    if (hsv.v <= 0) hsv.s = hsv_.s;
    ChangeTo(hsv, c);
}

void ColorPicker::SetHsv(Hsv hsv) {
    hsv.h = std::clamp(hsv.h, 0.0f, 1.0f);
    hsv.s = std::clamp(hsv.s, 0.0f, 1.0f);
    hsv.v = std::clamp(hsv.v, 0.0f, 1.0f);
    engine::Color rgb = HsvToRgb(hsv);
    // HsvToRgb returns alpha 1, so the current alpha is put back.
    rgb.a = color_.a;
    ChangeTo(hsv, rgb);
}

void ColorPicker::ChangeTo(Hsv hsv, engine::Color rgb) {
    // Must be worked out before color_ is overwritten.
    bool changed = !SameColor(rgb, color_) || rgb.a != color_.a;
    hsv_ = hsv;
    color_ = rgb;
    // Needed even when the colour is unchanged: on a grey, a new hue moves only the handle and the
    // square.
    UpdateDisplay();
    if (changed) onValueChanged.Invoke(color_);
}

void ColorPicker::ResetHSV() {
    hsv_ = RgbToHsv(color_);
    UpdateDisplay();
}

void ColorPicker::FillSquare() {
    // The pixels depend on the hue alone. The initial -1 matches no hue in 0..1, so the first call
    // fills the square.
    if (!squareTexture_ || squareHue_ == hsv_.h) return;
    squareHue_ = hsv_.h;
    for (int y = 0; y < kSquarePixels; ++y) {
        for (int x = 0; x < kSquarePixels; ++x) {
            // Dividing by 31, not 32, lets the last column and row reach exactly 1.
            float s = x / float(kSquarePixels - 1), v = y / float(kSquarePixels - 1);
            squareTexture_->SetPixel(x, y, HsvToRgb({hsv_.h, s, v}));
        }
    }
    squareTexture_->Apply();
}

void ColorPicker::UpdateDisplay() {
    FillSquare();
    if (RawImage* img = svImage.get()) img->texture = squareTexture_;
    if (RawImage* img = hueImage.get()) img->texture = hueTexture_;
    if (RectTransform* h = svHandle.get()) {
        h->SetAnchors({hsv_.s, hsv_.v}, {hsv_.s, hsv_.v});
        h->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* h = hueHandle.get()) {
        // Anchors 0 to 1 in x stretch the handle across the bar; only its height follows the hue.
        h->SetAnchors({0, hsv_.h}, {1, hsv_.h});
        h->SetAnchoredPosition({0, 0});
    }
}

void ColorPicker::Pick(const PointerEventData& e) {
    engine::Vec2 t;
    // The area comes from the press, so a drag that leaves the square keeps picking at its clamped
    // edge.
    if (dragging_ == Area::Square && Normalised(svArea.get(), e, t)) {
        SetHsv({hsv_.h, t.x, t.y});
    } else if (dragging_ == Area::Hue && Normalised(hueArea.get(), e, t)) {
        SetHsv({t.y, hsv_.s, hsv_.v});
    }
}

void ColorPicker::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    const engine::Camera* cam = PressEventCamera(e);
    // A press outside both areas leaves None, and Pick then does nothing.
    dragging_ = Area::None;
    if (svArea &&
        RectTransformUtility::RectangleContainsScreenPoint(svArea.get(), e.position, cam)) {
        dragging_ = Area::Square;
    } else if (hueArea &&
               RectTransformUtility::RectangleContainsScreenPoint(hueArea.get(), e.position, cam)) {
        dragging_ = Area::Hue;
    }
    Pick(e);
}

void ColorPicker::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void ColorPicker::OnDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) Pick(e);
}

}  // namespace ui
