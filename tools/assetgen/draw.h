#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/assetgen/rng.h"

namespace assetgen {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);

namespace palette {
// Soft dark plum rather than black: reads as an outline without looking harsh.
inline constexpr Rgb kOutline = hex(0x3b2e4f);
inline constexpr Rgb kWhite = hex(0xffffff);
// Greys for recolourable art: tinting multiplies, so these become lighter and darker tint shades.
inline constexpr Rgb kTintLight = hex(0xf2f2f6);
inline constexpr Rgb kTintMid = hex(0xdcdce4);
inline constexpr Rgb kTintShade = hex(0xc4c4d0);
inline constexpr Rgb kSky = hex(0x8fd3ff);
inline constexpr Rgb kSkyDeep = hex(0x5aaef0);
inline constexpr Rgb kGrass = hex(0x7fd66b);
inline constexpr Rgb kGrassDeep = hex(0x4fb05a);
inline constexpr Rgb kSun = hex(0xffd84a);
inline constexpr Rgb kOrange = hex(0xffa94d);
inline constexpr Rgb kCoral = hex(0xff7b7b);
// Window panes, lenses and bottles.
inline constexpr Rgb kGlass = hex(0xbfe8ff);
inline constexpr Rgb kPink = hex(0xff9fcf);
inline constexpr Rgb kGrape = hex(0xb18cff);
inline constexpr Rgb kCream = hex(0xfff6df);
inline constexpr Rgb kSand = hex(0xf7dc9c);
inline constexpr Rgb kWood = hex(0xc98a5a);
}  // namespace palette

// The three tones of one coloured control: highlight, face and the darker lip under it.
struct Theme {
    Rgb light, base, dark;
};

namespace theme {
inline constexpr Theme kSky{hex(0xc4ebff), hex(0x6cc4ff), hex(0x3d8fd6)};
inline constexpr Theme kGrass{hex(0xc9f5b8), hex(0x7fd66b), hex(0x4aa55a)};
inline constexpr Theme kSun{hex(0xfff1a8), hex(0xffd23f), hex(0xe6a21f)};
inline constexpr Theme kCoral{hex(0xffd0c8), hex(0xff7b7b), hex(0xd9505e)};
inline constexpr Theme kGrape{hex(0xe6d9ff), hex(0xb18cff), hex(0x8262d6)};
inline constexpr Theme kCream{hex(0xffffff), hex(0xfff6df), hex(0xead7ad)};
// White and light greys, for sprites the game tints.
inline constexpr Theme kTint{hex(0xffffff), hex(0xf2f2f6), hex(0xc4c4d0)};
}  // namespace theme

struct Point {
    double x, y;
};

using PathFn = std::function<void(cairo_t*)>;

// Paths (they only build the current path; painting is separate).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A polygon whose corners are rounded with radius r (clamped to half the shorter edge).
void roundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0.0, double roundness = 0.0);
// The same paths as PathFns, for stickers.
inline PathFn rrect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) { roundedRect(cr, x, y, w, h, r); };
}
inline PathFn disc(double cx, double cy, double r) {
    return [=](cairo_t* cr) { circle(cr, cx, cy, r); };
}
void heart(cairo_t* cr, double cx, double cy, double size);
// A smooth closed curve through the points (Catmull-Rom as Béziers).
void smoothClosed(cairo_t* cr, const std::vector<Point>& pts);
// A wobbly round shape: clouds, bushes, splats.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double wobble,
          Rng& rng);

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path with a gentle top-to-bottom gradient between y0 and y1.
void fillGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, bool preserve = false);

// Builds a sticker-book drawing from layered parts and paints it in two passes: first every
// outlined part, widened, in the outline colour (so touching parts share one silhouette
// outline), then the parts themselves in order. An optional blurred drop shadow goes under all.
class Sticker {
public:
    Sticker(cairo_t* cr, double outline) : cr_(cr), outline_(outline) {}

    Sticker& shape(PathFn path, Rgb fill);
    Sticker& gradient(PathFn path, Rgb top, Rgb bottom, double y0, double y1);
    Sticker& line(PathFn path, double width, Rgb colour);
    // Parts inside the silhouette: no outline of their own.
    Sticker& inner(PathFn path, Rgb fill, double alpha = 1.0);
    Sticker& innerLine(PathFn path, double width, Rgb colour, double alpha = 1.0);
    // A dark line drawn over the fills, e.g. a smile or a seam.
    Sticker& detail(PathFn path, double width);
    Sticker& shadow(double dx, double dy, double blur, double alpha = 0.28);
    void draw();

private:
    enum class Kind { Shape, Gradient, Line, Inner, InnerLine, Detail };
    struct Part {
        Kind kind;
        PathFn path;
        Rgb colour;
        Rgb colour2;
        double width;
        double alpha;
        double y0, y1;
    };
    void paintOutline(cairo_t* cr) const;

    cairo_t* cr_;
    double outline_;
    std::vector<Part> parts_;
    bool shadow_ = false;
    double shadowDx_ = 0, shadowDy_ = 0, shadowBlur_ = 0, shadowAlpha_ = 0;
};

// A translucent white sheen on the upper part of a shape, clipped to it.
void gloss(cairo_t* cr, const PathFn& clip, double x, double y, double w, double h, double r,
           double alpha = 0.35);

}  // namespace assetgen
