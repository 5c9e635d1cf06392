#include "capture/aspect_viewport.h"

#include <cmath>

namespace {
bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}
}  // namespace

float AspectScreenRate(engine::Vec2 aspect, float screenWidth, float screenHeight) {
    if (!Positive(aspect.x) || !Positive(aspect.y) || !Positive(screenWidth) ||
        !Positive(screenHeight)) {
        return 1.0f;
    }
    return (aspect.y / aspect.x) / (screenHeight / screenWidth);
}

engine::Rect AspectViewport(engine::Vec2 aspect, bool fixedHeight, float screenWidth,
                            float screenHeight) {
    const float r = AspectScreenRate(aspect, screenWidth, screenHeight);
    if (!fixedHeight) {
        // Our cameras keep their projection when the viewport hangs off the screen, so an
        // oversized band must be centred by a negative offset; pinned at 0 its picture
        // would sit above the screen's centre.
        const float offset = (1.0f - r) * 0.5f;
        return {0.0f, offset, 1.0f, r};
    }
    // Here the width is the shrunk side, and its share of the screen is the inverse rate:
    // the target's width over the screen's at full height.
    const float w = 1.0f / r;
    const float offset = (1.0f - w) * 0.5f;
    return {offset, 0.0f, w, 1.0f};
}
