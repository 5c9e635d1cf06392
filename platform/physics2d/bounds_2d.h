#pragma once
// An axis-aligned box in world space, as the contact pass compares them.
#include "platform/core/math.h"

namespace engine {

struct Bounds2D {
    Vec2 min, max;

    // Open on every edge: boxes that only touch do not overlap, and an empty box meets nothing.
    constexpr bool Overlaps(const Bounds2D& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    constexpr bool empty() const { return !(min.x < max.x && min.y < max.y); }
};

}  // namespace engine
