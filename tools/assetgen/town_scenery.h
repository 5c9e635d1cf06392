#pragma once
// Wallpaper pieces: skies, hills, ground, weather and seamless tile patterns. Wallpapers are
// painted in canvas units (kWallW x kWallH) with the view's centre at the middle.
#include <cairo.h>

#include "tools/assetgen/town_kit.h"

namespace assetgen::town {

void skyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, double until);
// A band of rolling ground from `y` down to the bottom, waving by `amplitude`.
void hills(cairo_t* cr, double w, double h, double y, double amplitude, double phase, Rgb top,
           Rgb bottom, bool outline = true);
// Flat ground with a straight horizon.
void ground(cairo_t* cr, double w, double h, double y, Rgb top, Rgb bottom);
// Plain clouds (no faces): `count` of them across the top, from a seed.
void clouds(cairo_t* cr, double w, double y0, double y1, int count, std::uint64_t seed,
            Rgb colour = palette::kWhite, double alpha = 1);
// Little stars and dots scattered over the rectangle.
void twinkles(cairo_t* cr, double x, double y, double w, double h, int count, std::uint64_t seed,
              Rgb colour, double size = 1);
// A painter placed with its box centred at (cx, cy).
void prop(cairo_t* cr, Painter paint, const Look& look, double cx, double cy, double w, double h);
// A sun or moon disc glowing softly.
void glowDisc(cairo_t* cr, double cx, double cy, double r, Rgb colour, Rgb glow);
// Soft white wave lines over water.
void waveLines(cairo_t* cr, double w, double y0, double y1, int count, std::uint64_t seed,
               double alpha = 0.6);
// A straight road with a dashed middle line.
void road(cairo_t* cr, double w, double y, double height, Rgb tarmac = hex(0x8a8796));

// Seamless tiles (size x size, tiling in both directions).
void tileDots(cairo_t* cr, double size, Rgb base, Rgb dot, int perRow);
void tileChecks(cairo_t* cr, double size, Rgb a, Rgb b, int cells);
void tileStripes(cairo_t* cr, double size, Rgb a, Rgb b, int stripes);
void tileGrass(cairo_t* cr, double size, Rgb base, Rgb blade, std::uint64_t seed);
void tileBricks(cairo_t* cr, double size, Rgb brick, Rgb mortar, int rows);
void tileStars(cairo_t* cr, double size, Rgb base, Rgb star, std::uint64_t seed);
void tileWaves(cairo_t* cr, double size, Rgb base, Rgb wave, int rows);
void tileHearts(cairo_t* cr, double size, Rgb base, Rgb heart);
void tileLeaves(cairo_t* cr, double size, Rgb base, Rgb leaf, std::uint64_t seed);
void tileSnow(cairo_t* cr, double size, Rgb base, std::uint64_t seed);

}  // namespace assetgen::town
