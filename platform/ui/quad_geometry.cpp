/*
 * Carries local rects and lengths into world space through a matrix.
 */
#include "platform/ui/quad_geometry.h"

namespace ui {

// Corners run from minimum x and y, along x first, around the rect; the offset is in local units.
void RectToWorld(const engine::Mat4& m, const engine::Rect& r, engine::Vec2 offset,
                 engine::Vec3 out[4]) {
    float x0 = r.xMin() + offset.x, x1 = r.xMax() + offset.x;
    float y0 = r.yMin() + offset.y, y1 = r.yMax() + offset.y;
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x1, y0, 0});
    out[2] = m.MultiplyPoint({x1, y1, 0});
    out[3] = m.MultiplyPoint({x0, y1, 0});
}

// Measures the local x axis only; a different y scale is not reflected.
float WorldUnitsPerLocalUnit(const engine::Mat4& m) {
    return m.MultiplyVector({1, 0, 0}).Length();
}

}  // namespace ui
