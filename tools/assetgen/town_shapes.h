/*
 * Gives the painters colour shades, a ready-made face and small factories for path functions. The
 * factories draw nothing: each returns a closure that adds its path when a Sticker or another
 * caller runs it with a context. They capture their arguments by value, so a path stays usable
 * after the call that made it has returned.
 */
#pragma once
// Small pieces the town painters share: faces, shades and common paths.
#include <cmath>

#include "tools/assetgen/draw.h"
#include "tools/assetgen/town_kit.h"

namespace assetgen::town {

inline Rgb darker(Rgb c, double t = 0.22) {
    return mix(c, hex(0x2a2040), t);
}
inline Rgb lighter(Rgb c, double t = 0.45) {
    return mix(c, palette::kWhite, t);
}

// Two shiny eyes and a smile centred on (cx, cy); `s` is the face's width.
inline void face(Sticker& st, double cx, double cy, double s, bool smile = true) {
    // All measures follow from `s`: at s = 100 the eyes have radius 10 and sit 22 either side of
    // cx.
    const double e = s * 0.1;
    for (double side : {-1.0, 1.0}) {
        st.inner([=](cairo_t* c) { circle(c, cx + side * s * 0.22, cy, e); }, palette::kOutline);
        // The highlight's offset is not multiplied by `side`, so both eyes catch the light from
        // the upper left.
        st.inner(
            [=](cairo_t* c) { circle(c, cx + side * s * 0.22 - e * 0.3, cy - e * 0.35, e * 0.38); },
            palette::kWhite);
    }
    if (smile) {
        // Angles grow clockwise on screen because y points down, so 27 to 153 degrees is the lower
        // arc, a smile.
        st.detail(
            [=](cairo_t* c) { cairo_arc(c, cx, cy + s * 0.1, s * 0.16, M_PI * 0.15, M_PI * 0.85); },
            std::max(1.5, s * 0.045));
    }
    st.inner([=](cairo_t* c) { circle(c, cx - s * 0.36, cy + s * 0.16, s * 0.07); }, palette::kPink,
             0.8);
    st.inner([=](cairo_t* c) { circle(c, cx + s * 0.36, cy + s * 0.16, s * 0.07); }, palette::kPink,
             0.8);
}

inline PathFn rrect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* c) { roundedRect(c, x, y, w, h, r); };
}
inline PathFn disc(double x, double y, double r) {
    return [=](cairo_t* c) { circle(c, x, y, r); };
}
inline PathFn oval(double x, double y, double rx, double ry) {
    return [=](cairo_t* c) { ellipse(c, x, y, rx, ry); };
}
inline PathFn poly(std::vector<Point> pts, double r) {
    return [=](cairo_t* c) { roundedPolygon(c, pts, r); };
}
inline PathFn seg(double x0, double y0, double x1, double y1) {
    return [=](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
    };
}

}  // namespace assetgen::town
