/*
 * Converts colours between RGB and HSV, with hue as a fraction of a full turn in [0, 1). Alpha is
 * not carried: HsvToRgb returns 1.
 */
#include "platform/ui/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace ui {

Hsv RgbToHsv(const engine::Color& c) {
    float r = std::clamp(c.r, 0.0f, 1.0f), g = std::clamp(c.g, 0.0f, 1.0f),
          b = std::clamp(c.b, 0.0f, 1.0f);
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float d = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0 ? d / mx : 0;
    if (d <= 0) return out;  // grey: no hue
    float h;
    if (mx == r) {
        h = (g - b) / d;
        // Hues between magenta and red come out negative here: (1, 0, 0.5) gives -0.5, wrapped to
        // 5.5 and stored as about 0.917.
        if (h < 0) h += 6;
    } else if (mx == g) {
        h = (b - r) / d + 2;
    } else {
        h = (r - g) / d + 4;
    }
    out.h = h / 6.0f;
    return out;
}

engine::Color HsvToRgb(const Hsv& hsv) {
    // Wraps any hue into one turn, so -0.25 becomes 0.75.
    float h = hsv.h - std::floor(hsv.h);
    float s = std::clamp(hsv.s, 0.0f, 1.0f), v = std::clamp(hsv.v, 0.0f, 1.0f);
    float x = h * 6.0f;
    // The remainder covers a wrapped hue that rounds up to exactly 1, which would otherwise give
    // sector 6.
    int sector = static_cast<int>(x) % 6;
    float f = x - std::floor(x);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace ui
