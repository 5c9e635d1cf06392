#pragma once
// Hair in three layers: the hair over the head (Hair), long hair hanging behind the head and
// shoulders (Hair_Back), and fringes laid over the forehead (Hair_Front). Drawn in white and
// greys for the hair colour, or in the colours given, for sets whose hair is not tinted.
#include <cairo.h>

#include "tools/assetgen/avatar_body.h"

namespace assetgen::avatar {

inline constexpr int kHairStyles = 10;
inline constexpr int kHairBackStyles = 4;
inline constexpr int kHairFrontStyles = 4;

// Light and shade of the hair: white and grey to tint, or a colourway.
struct HairTone {
    Rgb base = palette::kWhite;
    Rgb shade = palette::kTintMid;
};

void paintHair(cairo_t* cr, const Anatomy& a, int style, const HairTone& tone);
void paintHairBack(cairo_t* cr, const Anatomy& a, int style, const HairTone& tone);
void paintHairFront(cairo_t* cr, const Anatomy& a, int style, const HairTone& tone);

}  // namespace assetgen::avatar
