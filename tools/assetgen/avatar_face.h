#pragma once
// Face parts every avatar type shares the drawing of: eyes with their back layers, brows,
// mouths and noses, placed on the face rows of an Anatomy.
//
// An eye is two sprites: the back layer (whites, lashes, lids; never tinted) and the eye
// itself (iris and pupil, in white and greys for the eye colour). The eye's highlight is a
// hole in the iris that shows the white back layer, so it stays white whatever the tint.
#include <cairo.h>

#include "tools/assetgen/avatar_body.h"

namespace assetgen::avatar {

inline constexpr int kEyeStyles = 10;
inline constexpr int kBrowStyles = 5;
inline constexpr int kMouthStyles = 10;
inline constexpr int kNoseStyles = 5;

void paintEyeBack(cairo_t* cr, const Anatomy& a, int style);
// `iris` white for a tintable eye, a colour for sets whose eyes are drawn in colour.
void paintEye(cairo_t* cr, const Anatomy& a, int style, Rgb iris = palette::kWhite);
void paintBrow(cairo_t* cr, const Anatomy& a, int style);
// `teeth` sharp for creatures.
void paintMouth(cairo_t* cr, const Anatomy& a, int style, bool sharp = false);
void paintNose(cairo_t* cr, const Anatomy& a, int style, Rgb colour);

}  // namespace assetgen::avatar
