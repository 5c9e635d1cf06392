#pragma once
// Hue, saturation and value, each 0..1 (hue 1 wraps to red again).
#include "platform/render/color.h"

namespace ui {

struct Hsv {
    float h = 0, s = 0, v = 0;
};

Hsv RgbToHsv(const engine::Color& c);
// Alpha 1.
engine::Color HsvToRgb(const Hsv& hsv);

}  // namespace ui
