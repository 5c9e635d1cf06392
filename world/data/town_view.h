#pragma once
// How much of a town the world screen shows. A town is laid out around its root on the area the
// tiled wallpapers fill, 2048x1024 canvas units. The town's canvas scales to its 1280x720
// reference by the larger of the two screen ratios, so the view never exceeds 1280x720 units
// at any aspect (1280x720 at 16:9, 405x720 at 9:16, 960x720 at 4:3): a wallpaper centred on the
// root that covers 1280x720 covers every screen, and the town's art is drawn to that.
#include "platform/core/math.h"
#include "platform/ui/canvas_scaler.h"

namespace townview {

inline constexpr engine::Vec2 kTownArea{2048, 1024};
inline constexpr engine::Vec2 kReference{1280, 720};

// The settings of the world screen's town canvas.
ui::ScalerSettings TownCanvasScaler();
// The view in canvas units for a screen of `screen` pixels.
engine::Vec2 ViewSize(engine::Vec2 screen);

}  // namespace townview
