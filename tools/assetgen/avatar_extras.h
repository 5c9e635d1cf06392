#pragma once
// Accessories and face extras: things worn on the head, face, back, neck and hands. Each is
// placed from the Anatomy's head, face rows, shoulders and hands, which every body type of a
// set shares, so one sprite fits them all.
#include <cairo.h>

#include <vector>

#include "tools/assetgen/avatar_body.h"

namespace assetgen::avatar {

// Two colours for one accessory; tintable pieces pass white and a light grey.
struct Duo {
    Rgb main;
    Rgb accent;
};

inline constexpr int kExtraStyles = 5;  // every painter below has this many looks

void paintWing(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintTail(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintHairAccessory(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintCap(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintGlasses(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintMask(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintNecklace(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintBackpack(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintBag(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintHandbag(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintForehead(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintNoseThing(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintEarring(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
void paintBeard(cairo_t* cr, const Anatomy& a, int style, const Duo& c);
// Spots, stripes and the like, kept inside every one of `clips` (the shapes all the parts it
// lies on share), so the pattern fits whichever of them is worn.
void paintPattern(cairo_t* cr, int style, const Duo& c, const std::vector<PathFn>& clips,
                  Point centre);

}  // namespace assetgen::avatar
