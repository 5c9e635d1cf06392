/*
 * Rectangles in floats and in whole pixels, both stored as a minimum corner and a size, with the
 * max edges computed on demand. Max edges are exclusive, so rectangles that only share an edge
 * have no point in common.
 */
#pragma once
// Axis-aligned rectangles: x, y is the minimum corner (lower-left in world and texture space,
// where y grows upwards).
#include <algorithm>

#include "platform/core/math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Arguments are not reordered: a max below its min gives a negative size, which empty()
    // reports as empty.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    // Min edges inclusive, max edges exclusive.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: x ranges 0..4 and 4..8 touch but do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // Empty (zero size at the max of the mins) when they do not overlap.
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        // The outer max keeps the size from going negative: 0..4 with 6..8 gives x0 = 6 and x1 =
        // max(6, 4) = 6, so width 0.
        float x1 = std::max(x0, std::min(xMax(), o.xMax()));
        float y1 = std::max(y0, std::min(yMax(), o.yMax()));
        return MinMax(x0, y0, x1, y1);
    }
    // Exact float comparison, without a tolerance.
    constexpr bool operator==(const Rect&) const = default;
};

// With x = 2 and width = 3 it covers pixels 2, 3 and 4; xMax() is 5, one past the last.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr int xMin() const { return x; }
    constexpr int yMin() const { return y; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    RectInt Intersect(const RectInt& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        // Clamped as in Rect, so a clip that misses its parent becomes empty rather than negative.
        int x1 = std::max(x0, std::min(xMax(), o.xMax()));
        int y1 = std::max(y0, std::min(yMax(), o.yMax()));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
