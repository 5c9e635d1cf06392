#pragma once
// The figure every avatar part is drawn against: where the head, torso, arms, hands, legs
// and feet of one body type lie on the shared canvas, and the paths that trace them. Clothes
// trace the same paths grown by a little, so they cover what they dress and nothing floats.
#include <cairo.h>

#include <vector>

#include "tools/assetgen/draw.h"

namespace assetgen::avatar {

// The outline every avatar part shares, in design units.
inline constexpr double kLine = 3.2;
inline constexpr double kMidX = 180;

enum class HandStyle { Round, Paw, Claw };

// One body type. Everything is given for the avatar's right-hand side of the picture's left
// (x below kMidX); the other side is its mirror image.
struct Anatomy {
    // Head ellipse and the face on it.
    Point head{180, 166};
    double headRx = 88, headRy = 80;
    double eyeDx = 32, eyeY = 178;
    double browY = 146;
    double noseY = 200;
    double mouthY = 220;
    Point ear{92, 176};
    // Torso rows (half widths).
    double neckY = 240, neckHalf = 17;
    double shoulderY = 262, shoulderHalf = 36;
    double waistY = 310, waistHalf = 32;
    double hipY = 344, hipHalf = 36;
    double crotchY = 364;
    // Arm polyline and hand.
    Point shoulder{148, 268}, elbow{138, 310}, wrist{136, 344};
    double armW = 20;
    Point hand{136, 354};
    double handR = 12;
    HandStyle hands = HandStyle::Round;
    // Legs: knee and ankle centres and half widths; the thigh starts under the hips.
    double kneeY = 402, kneeX = 164, kneeHalf = 12;
    double ankleY = 436, ankleX = 164, ankleHalf = 10;
    Point foot{160, 446};
    double footRx = 17, footRy = 10;
    // The hands lie over the hips, so clothes would hide them: an attach body redraws them.
    bool handsOverClothes = false;
};

Point mirror(Point p);
// side -1 is the picture's left, +1 its right.
Point sided(Point p, int side);

struct ProfileKey {
    double y, cx, half;
};

// A closed outline swept down a profile of centre and half width by y, grown by `grow`,
// from y0 to y1 (rounded ends).
void profilePath(cairo_t* cr, const std::vector<ProfileKey>& keys, double grow, double y0,
                 double y1, double round = 7);
std::vector<ProfileKey> torsoKeys(const Anatomy& a);
std::vector<ProfileKey> legKeys(const Anatomy& a, int side);
// Half width of the torso at y, the x of one side of it.
double torsoHalf(const Anatomy& a, double y);

void torsoPath(cairo_t* cr, const Anatomy& a, double grow, double y0, double y1);
void legPath(cairo_t* cr, const Anatomy& a, int side, double grow, double y0, double y1);
// Shoulder, elbow, wrist of one arm.
std::vector<Point> armPoints(const Anatomy& a, int side);
// The stretch of a polyline between fractions t0 and t1 of its length, as an open path.
void polylinePath(cairo_t* cr, const std::vector<Point>& pts, double t0 = 0, double t1 = 1);
// The point at fraction t of a polyline's length.
Point polylineAt(const std::vector<Point>& pts, double t);
void handPath(cairo_t* cr, const Anatomy& a, int side, double grow = 0);
void footPath(cairo_t* cr, const Anatomy& a, int side, double grow = 0);

// Skin in white and light greys, for the game to tint.
struct Skin {
    Rgb base = palette::kWhite;
    Rgb shade = palette::kTintLight;
    Rgb deep = palette::kTintMid;
};

// The whole bare figure without head: legs and feet, torso, arms and hands.
void paintBareBody(cairo_t* cr, const Anatomy& a, const Skin& skin);
// Just the hands, for attach bodies.
void paintHands(cairo_t* cr, const Anatomy& a, const Skin& skin);

}  // namespace assetgen::avatar
