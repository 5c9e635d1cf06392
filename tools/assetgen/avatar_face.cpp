/*
 * Draws eyes, brows, mouths and noses with cairo, choosing a look by taking the style modulo the
 * number of looks. An eye needs two painters that read the same row of one table: paintEyeBack
 * gives the white and its lid or lashes, and paintEye clips the iris and pupil to that same white,
 * so the two layers line up when stacked. The other painters add pieces to a Sticker and end with
 * draw(), while paintEye works straight on the context because it needs a clip and an erasing
 * operator. Paired parts are mirrored by a side of -1 or 1.
 */
#include "tools/assetgen/avatar_face.h"

#include <cmath>
#include <vector>

namespace assetgen::avatar {
namespace {

enum class Pupil { Round, Star, Heart, Slit };

// Sizes are half extents around the eye centre, and y grows downwards as in cairo. The iris may be
// larger than the white leaves room for, since paintEye clips it: the sleepy row puts the top of
// its iris 7 above the centre, but the lid cuts it off at about 5.6.
struct EyeShape {
    double rx, ry;  // the white
    double irisR;   // iris radius
    double irisDy;  // iris offset down
    double pupilR;
    Pupil pupil = Pupil::Round;
    bool lashes = false;
    bool sleepy = false;  // upper lid drawn low
    bool winkRight = false;
    int highlights = 1;
};

// The row index is the style number, so reordering rows changes which look a style gives. Fields
// left off the end of a row keep their defaults. Style 12 wraps to row 2; a style must not be
// negative, because % keeps the sign and would index before the table.
const EyeShape kEyes[kEyeStyles] = {
    {15, 17, 11, 2, 5.5},
    {17, 20, 14, 3, 7, Pupil::Round, false, false, false, 2},
    {17, 12, 9.5, 1, 5, Pupil::Round, true},
    {12, 19, 10, 4, 5},
    {9, 10, 9, 0, 5.5},
    {16, 17, 12, 2, 6, Pupil::Star},
    {16, 17, 12, 2, 6, Pupil::Heart},
    {15, 17, 11, 2, 5.5, Pupil::Round, false, false, true},
    {16, 14, 11, 4, 5.5, Pupil::Round, true, true},
    {15, 16, 12, 1, 3, Pupil::Slit},
};

// Side -1 is the eye at smaller x, left in the picture, and 1 is the one on the right.
Point eyeCentre(const Anatomy& a, int side) {
    return {kMidX + side * a.eyeDx, a.eyeY};
}

// Only traces the path, because it serves twice: paintEyeBack fills it and paintEye clips to it. A
// change made for one of them alone would let the iris spill over the white or stop short of it.
void whitePath(cairo_t* cr, const EyeShape& e, Point c) {
    if (e.sleepy) {
        // A lid across the top: the white is the lower part of the oval.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, c.x - e.rx, c.y - e.ry * 0.25);
        cairo_curve_to(cr, c.x - e.rx * 0.5, c.y - e.ry * 0.45, c.x + e.rx * 0.5, c.y - e.ry * 0.45,
                       c.x + e.rx, c.y - e.ry * 0.25);
        // The control points at 0.9 ry pull the lower edge down to only about 0.61 ry. With ry 14
        // the sleepy white runs from 5.6 above the centre to 8.6 below, about half the height of
        // the full oval.
        cairo_curve_to(cr, c.x + e.rx, c.y + e.ry * 0.9, c.x - e.rx, c.y + e.ry * 0.9, c.x - e.rx,
                       c.y - e.ry * 0.25);
        cairo_close_path(cr);
        return;
    }
    ellipse(cr, c.x, c.y, e.rx, e.ry);
}

// An open path, meant for stroking and not for filling. The ends sit 2 below the eye centre and
// the middle bows upwards; with ry 17 it peaks about 8.4 above the centre.
void closedEyePath(cairo_t* cr, const EyeShape& e, Point c) {
    cairo_move_to(cr, c.x - e.rx, c.y + 2);
    cairo_curve_to(cr, c.x - e.rx * 0.4, c.y - e.ry * 0.7, c.x + e.rx * 0.4, c.y - e.ry * 0.7,
                   c.x + e.rx, c.y + 2);
}

// pupilR is a base size that each shape scales in its own way. A heart with pupilR 6 is passed
// 14.4, while a slit uses pupilR only for its half width and takes its height from the iris: 3 by
// 10.2 for an iris of 12.
void pupilPath(cairo_t* cr, const EyeShape& e, Point p) {
    switch (e.pupil) {
        case Pupil::Round:
            circle(cr, p.x, p.y, e.pupilR);
            break;
        case Pupil::Star:
            star(cr, p.x, p.y, e.pupilR * 1.5, e.pupilR * 0.7, 5, 0, 1);
            break;
        case Pupil::Heart:
            heart(cr, p.x, p.y + 1, e.pupilR * 2.4);
            break;
        case Pupil::Slit:
            ellipse(cr, p.x, p.y, e.pupilR, e.irisR * 0.85);
            break;
    }
}

}  // namespace

void paintEyeBack(cairo_t* cr, const Anatomy& a, int style) {
    const EyeShape& e = kEyes[style % kEyeStyles];
    Sticker s(cr, kLine * 0.8);
    for (int side : {-1, 1}) {
        const Point c = eyeCentre(a, side);
        // The closed arc replaces the whole right eye, so lashes and lid are skipped too. paintEye
        // skips the same side; if the two tests differed, an iris would land on the closed lid.
        if (e.winkRight && side > 0) {
            s.line([=](cairo_t* k) { closedEyePath(k, e, c); }, 3.4, palette::kOutline);
            continue;
        }
        // The lambdas here capture by value, so they hold their own copy of the eye's row and
        // centre and do not depend on variables of this loop pass.
        s.shape([=](cairo_t* k) { whitePath(k, e, c); }, palette::kWhite);
        if (e.lashes) {
            // Lashes start from the real upper edge: the full oval peaks at ry, the lid curve at
            // 0.4 ry.
            const double top = e.sleepy ? c.y - e.ry * 0.4 : c.y - e.ry;
            // Three lashes step outwards at 0.35, 0.65 and 0.95 of rx and drop with the square of
            // i to follow the oval. For rx 17 and ry 12 they start about 6, 11 and 16 out, at 11,
            // 9.6 and 5.2 above the centre.
            for (int i = 0; i < 3; ++i) {
                const double x = c.x + side * (e.rx * (0.35 + 0.3 * i));
                const double y = top + e.ry * 0.12 * i * i + 1;
                s.line(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, y);
                        // Tips lean 5 outwards and rise 6, 5 and 4, so the outermost lash lies
                        // flattest.
                        cairo_line_to(k, x + side * 5, y - 6 + i);
                    },
                    2.4, palette::kOutline);
            }
        }
        // Repeats the upper curve of whitePath as a heavy lid, running 1 past each corner. The
        // fractions of ry must stay equal to those in whitePath, or the lid parts from the edge of
        // the white.
        if (e.sleepy) {
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, c.x - e.rx - 1, c.y - e.ry * 0.25);
                    cairo_curve_to(k, c.x - e.rx * 0.5, c.y - e.ry * 0.45, c.x + e.rx * 0.5,
                                   c.y - e.ry * 0.45, c.x + e.rx + 1, c.y - e.ry * 0.25);
                },
                3.6);
        }
    }
    s.draw();
}

void paintEye(cairo_t* cr, const Anatomy& a, int style, Rgb iris) {
    const EyeShape& e = kEyes[style % kEyeStyles];
    const Rgb deep = mix(iris, palette::kOutline, 0.22);
    for (int side : {-1, 1}) {
        if (e.winkRight && side > 0) continue;
        const Point c = eyeCentre(a, side);
        // The iris sits 1.5 towards the outer side of each eye, as well as down by irisDy.
        const Point ic{c.x + side * 1.5, c.y + e.irisDy};
        // Save and restore enclose each eye. Clips only ever shrink, so without the restore the
        // second eye would be cut by the first one's white and vanish, and the erasing operator
        // would stay on.
        cairo_save(cr);
        cairo_new_path(cr);
        whitePath(cr, e, c);
        cairo_clip(cr);
        cairo_new_path(cr);
        circle(cr, ic.x, ic.y, e.irisR);
        // The stroke below traces no circle of its own, so it relies on this fill leaving the iris
        // path in place.
        fillGradient(cr, mix(iris, palette::kWhite, 0.3), deep, ic.y - e.irisR, ic.y + e.irisR,
                     true);
        setColor(cr, palette::kOutline, 0.85);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        pupilPath(cr, e, ic);
        setColor(cr, e.pupil == Pupil::Heart || e.pupil == Pupil::Star
                         ? mix(palette::kOutline, palette::kTintShade, 0.35)
                         : palette::kOutline);
        cairo_fill(cr);
        // The highlight is a hole: the white back layer shows through it, untinted.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // Erasing removes whatever the target already holds at that spot, so this layer has to be
        // drawn on a surface apart from the back layer, or the hole would go through the white as
        // well. An iris of 11 gives a hole of radius about 3.5.
        const double hr = e.irisR * 0.32;
        // The offset is not multiplied by side, so the light comes from the upper left in both
        // eyes.
        circle(cr, ic.x - e.irisR * 0.35, ic.y - e.irisR * 0.38, hr);
        cairo_fill(cr);
        if (e.highlights > 1) {
            circle(cr, ic.x + e.irisR * 0.4, ic.y + e.irisR * 0.35, hr * 0.5);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void paintBrow(cairo_t* cr, const Anatomy& a, int style) {
    Sticker s(cr, kLine * 0.8);
    for (int side : {-1, 1}) {
        const double cx = kMidX + side * a.eyeDx;
        const double y = a.browY;
        // Each case, the default included, assigns the path, so line() is not handed an empty
        // function. A new case must do the same; width may stay at 7.
        PathFn path;
        double width = 7;
        switch (style % kBrowStyles) {
            case 0:  // soft arch
                path = [=](cairo_t* k) {
                    cairo_move_to(k, cx - 12, y + 4);
                    cairo_curve_to(k, cx - 5, y - 4, cx + 5, y - 4, cx + 12, y + 2);
                };
                break;
            case 1:  // bold and straight
                width = 10;
                path = [=](cairo_t* k) {
                    cairo_move_to(k, cx - 12, y + 1);
                    cairo_line_to(k, cx + 12, y);
                };
                break;
            case 2:  // cross
                path = [=](cairo_t* k) {
                    cairo_move_to(k, cx - side * 13, y - 5);
                    cairo_line_to(k, cx + side * 11, y + 5);
                };
                break;
            case 3:  // worried
                path = [=](cairo_t* k) {
                    cairo_move_to(k, cx - side * 12, y + 4);
                    cairo_curve_to(k, cx - side * 4, y - 1, cx + side * 4, y - 4, cx + side * 12,
                                   y - 6);
                };
                break;
            default:  // little dots
                width = 9;
                path = [=](cairo_t* k) {
                    cairo_move_to(k, cx - 5, y);
                    cairo_line_to(k, cx + 5, y - 1);
                };
                break;
        }
        s.line(path, width, palette::kWhite);
    }
    s.draw();
}

// The sharp flag matters only for the last look, the one with teeth.
void paintMouth(cairo_t* cr, const Anatomy& a, int style, bool sharp) {
    const double x = kMidX, y = a.mouthY;
    const Rgb inside = hex(0x8a3a52);
    const Rgb tongue = hex(0xff8fa8);
    Sticker s(cr, kLine * 0.8);
    // Here w is the half width, but h is how far the control points reach, not the real depth. The
    // lower lip ends about 0.75 h - 0.5 below y, so 18 gives 13 and 24 gives 17.5. Tongue and
    // teeth are placed to suit those depths.
    auto openSmile = [=](cairo_t* k, double w, double h) {
        cairo_new_sub_path(k);
        cairo_move_to(k, x - w, y - 2);
        cairo_curve_to(k, x - w * 0.6, y - 5, x + w * 0.6, y - 5, x + w, y - 2);
        cairo_curve_to(k, x + w * 0.8, y + h, x - w * 0.8, y + h, x - w, y - 2);
        cairo_close_path(k);
    };
    switch (style % kMouthStyles) {
        case 0:  // plain smile
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 13, y - 2);
                    cairo_curve_to(k, x - 6, y + 8, x + 6, y + 8, x + 13, y - 2);
                },
                3.6);
            break;
        case 1:  // open smile with tongue
            s.shape([=](cairo_t* k) { openSmile(k, 14, 18); }, inside);
            s.inner([=](cairo_t* k) { ellipse(k, x, y + 9, 8, 5); }, tongue);
            break;
        case 2:  // grin with teeth
            s.shape([=](cairo_t* k) { openSmile(k, 17, 16); }, inside);
            s.inner([=](cairo_t* k) { roundedRect(k, x - 14, y - 4, 28, 6, 2); }, palette::kWhite);
            break;
        case 3:  // surprised o
            s.shape([=](cairo_t* k) { ellipse(k, x, y + 3, 6, 8); }, inside);
            s.inner([=](cairo_t* k) { ellipse(k, x, y + 7, 4, 3); }, tongue);
            break;
        case 4:  // cat mouth
            // Both curves meet at (x, y), which makes the sharp point between the two cheeks.
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 12, y);
                    cairo_curve_to(k, x - 9, y + 7, x - 2, y + 6, x, y);
                    cairo_curve_to(k, x + 2, y + 6, x + 9, y + 7, x + 12, y);
                },
                3.4);
            break;
        case 5:  // tongue out
            // The tongue hangs from y to y + 13, and the lip line added after it dips to about y +
            // 2.75 across its top.
            s.shape([=](cairo_t* k) { roundedRect(k, x - 6, y, 12, 13, 6); }, tongue);
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 13, y - 1);
                    cairo_curve_to(k, x - 6, y + 4, x + 6, y + 4, x + 13, y - 1);
                },
                3.6);
            break;
        case 6:  // small shy smile
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 6, y);
                    cairo_curve_to(k, x - 3, y + 4, x + 3, y + 4, x + 6, y);
                },
                3.4);
            break;
        case 7:  // big laugh
            s.shape([=](cairo_t* k) { openSmile(k, 19, 24); }, inside);
            s.inner([=](cairo_t* k) { ellipse(k, x, y + 13, 10, 6); }, tongue);
            s.inner([=](cairo_t* k) { roundedRect(k, x - 15, y - 4, 30, 5, 2); }, palette::kWhite);
            break;
        case 8:  // smirk
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 10, y + 2);
                    cairo_curve_to(k, x - 2, y + 6, x + 8, y + 4, x + 13, y - 4);
                },
                3.6);
            break;
        default:  // teeth: two buck teeth, or fangs
            s.detail(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 13, y - 2);
                    cairo_curve_to(k, x - 6, y + 5, x + 6, y + 5, x + 13, y - 2);
                },
                3.6);
            if (sharp) {
                for (int side : {-1, 1}) {
                    s.shape(
                        [=](cairo_t* k) {
                            roundedPolygon(k,
                                           {{x + side * 9, y + 1.5},
                                            {x + side * 3, y + 2.5},
                                            {x + side * 6.5, y + 10}},
                                           1);
                        },
                        palette::kWhite);
                }
            } else {
                // A single plate with a centre line reads as two teeth. The line stops 1 short of
                // the plate at both ends.
                s.shape([=](cairo_t* k) { roundedRect(k, x - 6, y + 1, 12, 8, 2); },
                        palette::kWhite);
                s.detail(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, y + 2);
                        cairo_line_to(k, x, y + 8);
                    },
                    1.6);
            }
            break;
    }
    s.draw();
}

// The colour goes unused for the two nostrils, which are drawn as details only.
void paintNose(cairo_t* cr, const Anatomy& a, int style, Rgb colour) {
    const double x = kMidX, y = a.noseY;
    Sticker s(cr, kLine * 0.8);
    switch (style % kNoseStyles) {
        case 0:  // button
            s.shape([=](cairo_t* k) { ellipse(k, x, y, 7, 5.5); }, colour);
            s.inner([=](cairo_t* k) { ellipse(k, x - 2, y - 2, 2.5, 1.6); }, palette::kWhite, 0.8);
            break;
        case 1:  // two nostrils
            for (int side : {-1, 1}) {
                // The stroke is wider than the circle's radius, so the ring closes into a solid
                // dot about 3 in radius.
                s.detail([=](cairo_t* k) { circle(k, x + side * 4, y + 1, 1.2); }, 3.5);
            }
            break;
        case 2:  // snout
            s.shape([=](cairo_t* k) { ellipse(k, x, y + 2, 14, 9); }, colour);
            for (int side : {-1, 1}) {
                s.inner([=](cairo_t* k) { ellipse(k, x + side * 5, y + 2, 2.4, 3.4); },
                        palette::kOutline);
            }
            break;
        case 3:  // triangle
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k, {{x - 8, y - 4}, {x + 8, y - 4}, {x, y + 6}}, 3.5);
                },
                colour);
            break;
        default:  // long and pointy
            // Deliberately lopsided points: the lower left corner reaches 9 out and the lower
            // right only 4, which turns the tip to the left.
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(
                        k, {{x - 5, y - 10}, {x + 5, y - 10}, {x + 4, y + 8}, {x - 9, y + 6}}, 4);
                },
                colour);
            break;
    }
    s.draw();
}

}  // namespace assetgen::avatar
