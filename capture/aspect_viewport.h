#pragma once
// Where on the screen a picture of a fixed aspect goes: a centred band of the screen, as a
// normalised camera viewport (lower-left origin).
#include "platform/core/math.h"
#include "platform/render/rect.h"

// The ratio of the band's shrunk side to the screen's: (aspect.y / aspect.x) / (height /
// width). Below 1 when the screen is narrower than `aspect` (width : height). 1 for a
// degenerate aspect or screen, so nothing is shrunk.
float AspectScreenRate(engine::Vec2 aspect, float screenWidth, float screenHeight);

// Without `fixedHeight` the band spans the full width and its height follows the aspect
// (bars above and below on taller screens); with it the band spans the full height and its
// width follows (bars left and right on wider screens). A band larger than the screen hangs
// off both edges equally, so the picture keeps its aspect and its centre and covers the
// whole screen. A degenerate aspect or screen gives the whole screen.
engine::Rect AspectViewport(engine::Vec2 aspect, bool fixedHeight, float screenWidth,
                            float screenHeight);
