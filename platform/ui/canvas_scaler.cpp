/*
 * Picks one uniform canvas scale from the ratios of screen to reference size.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace ui {

float CanvasScaleFor(const ScalerSettings& s, engine::Vec2 screen) {
    if (s.mode == ScaleMode::ConstantPixelSize) return s.scaleFactor > 0 ? s.scaleFactor : 1;
    // Guards the divisions and the logarithms below against zero or negative sizes.
    if (s.referenceResolution.x <= 0 || s.referenceResolution.y <= 0 || screen.x <= 0 ||
        screen.y <= 0) {
        return 1;
    }
    float sx = screen.x / s.referenceResolution.x;
    float sy = screen.y / s.referenceResolution.y;
    // For a 2560x720 screen and a 1280x720 reference the ratios are 2 and 1: Expand gives 1,
    // Shrink 2, and matching at 0.5 about 1.41.
    switch (s.match) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float t = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
            float lw = std::log2(sx), lh = std::log2(sy);
            return std::exp2(lw + (lh - lw) * t);
        }
    }
}

}  // namespace ui
