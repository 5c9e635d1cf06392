#pragma once
// Scales a screen-space canvas so a layout made for a reference resolution fits any screen.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

struct ScalerSettings {
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    engine::Vec2 referenceResolution{1280, 720};
    ScreenMatchMode match = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0: follow the width, 1: follow the height
    float scaleFactor = 1;         // constant pixel size
};

// The canvas scale for a screen of `screen` pixels. Matching blends in log space, so a screen
// twice as wide and half as tall comes out unscaled at 0.5.
float CanvasScaleFor(const ScalerSettings& s, engine::Vec2 screen);

class CanvasScaler : public engine::Component {
public:
    // Configured fields.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    engine::Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    ScalerSettings settings() const {
        return {uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor};
    }
};

}  // namespace ui
