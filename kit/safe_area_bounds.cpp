/*
 * Two components set UI values once, in Awake, from the current screen: one clamps anchors, the
 * other sets a drag distance.
 */
#include "kit/safe_area_bounds.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/ui/event_system.h"

namespace Tavokit {

void SafeAreaBounds::Awake() {
    if (!target) target = ui::RectOf(this);
    if (!target) return;
    engine::Rect area = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    // Anchors are fractions of the screen: an area starting at 100 and 1800 wide on 2000 pixels
    // gives 0.05 to 0.95, so an anchor at 0 moves to 0.05.
    const float x0 = area.x / w, x1 = (area.x + area.width) / w;
    const float y0 = area.y / h, y1 = (area.y + area.height) / h;
    auto clampIn = [&](engine::Vec2 a) {
        return engine::Vec2{std::clamp(a.x, x0, x1), std::clamp(a.y, y0, y1)};
    };
    target->SetAnchors(clampIn(target->anchorMin()), clampIn(target->anchorMax()));
}

void PixelDragThreshold::Awake() {
    ui::EventSystem* events = GetComponent<ui::EventSystem>();
    if (!events) return;
    // Single precision and truncation, as densities have always been turned into pixels here.
    float threshold = engine::Screen::dpi() * 0.5f / 2.54f;
    // At 160 dpi this is 80 / 2.54, about 31.5, stored as 31.
    events->pixelDragThreshold = static_cast<int>(threshold);
}

}  // namespace Tavokit
