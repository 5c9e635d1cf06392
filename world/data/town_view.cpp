/*
 * Defines the town canvas's scaling and derives the visible canvas size from it.
 */
#include "world/data/town_view.h"

namespace townview {

ui::ScalerSettings TownCanvasScaler() {
    ui::ScalerSettings settings;
    settings.mode = ui::ScaleMode::ScaleWithScreenSize;
    settings.referenceResolution = kReference;
    settings.match = ui::ScreenMatchMode::Shrink;
    return settings;
}

engine::Vec2 ViewSize(engine::Vec2 screen) {
    const float scale = ui::CanvasScaleFor(TownCanvasScaler(), screen);
    // A scale of zero or less returns the pixel size instead of dividing.
    return scale > 0 ? screen / scale : screen;
}

}  // namespace townview
