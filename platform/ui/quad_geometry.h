#pragma once
// Local rectangles to world corners, in the order the draw calls take them.
#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace ui {

// Lower-left, lower-right, upper-right, upper-left of `r` shifted by `offset`.
void RectToWorld(const engine::Mat4& localToWorld, const engine::Rect& r, engine::Vec2 offset,
                 engine::Vec3 out[4]);
// How long one local unit along x is in world units (for pixel-sized borders and tiles).
float WorldUnitsPerLocalUnit(const engine::Mat4& localToWorld);

}  // namespace ui
