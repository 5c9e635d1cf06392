/*
 * Draws hair as three separate layers, main, back and front, each with its own set of looks and
 * each placed from the same head. For the main layer, a style fills in a small set of
 * measurements, adds buns, tails or a crest first, and then one shared routine turns the
 * measurements into a closed outline, with a shine added last. The back and front layers build
 * their shapes directly. Outlines are lists of points that must run once round the shape in order,
 * since they are joined and closed just as they come.
 */
#include "tools/assetgen/avatar_hair.h"

#include <cmath>
#include <vector>

namespace assetgen::avatar {
namespace {

// The defaults describe short hair, and a style overrides only what differs. Offsets from the head
// centre grow downwards, so negative values lie above it. The sign of sideY matters: above zero
// adds hanging sides, zero or less ends the hair on the head's curve.
struct Cap {
    double grow = 7;       // how far the hair stands off the head
    double sideY = 0;      // how far down the sides reach, from the head centre
    double fringeY = -36;  // fringe line, from the head centre
    int lobes = 0;         // bumps (curls, spikes) round the outline
    double lobeDepth = 0;
    int scallops = 3;  // waves along the fringe
    double scallopDepth = 9;
    double tilt = 0;        // fringe higher on the right (side parting)
    double faceInset = 14;  // how far the sides reach in over the face
};

// Angles follow cairo, with y downwards: pi is the left of the head, 1.5 pi the crown and 2 pi the
// right. A negative grow gives a point inside the head's outline.
Point onHead(const Anatomy& a, double t, double grow) {
    return {a.head.x + (a.headRx + grow) * std::cos(t), a.head.y + (a.headRy + grow) * std::sin(t)};
}

// Returns one loop: over the crown from left to right, then back along the fringe from right to
// left. Points added out of that order would make the outline cross itself.
std::vector<Point> capOutline(const Anatomy& a, const Cap& c) {
    std::vector<Point> pts;
    const double hx = a.head.x, hy = a.head.y;
    const double side = hy + c.sideY;
    const double rx = a.headRx + c.grow;
    // Outer edge, from the left side's bottom over the crown to the right side's bottom.
    if (c.sideY > 0) pts.push_back({hx - rx + 2, side});
    // Finds the angle at which the hair's ellipse is at the height sideY, so short hair stops
    // right there. With sideY -20 and a grown radius of 40, asin(0.5) is 30 degrees and the arc
    // starts at 210. A negative sideY must not exceed that radius in size, or asin gives NaN.
    const double start = c.sideY >= 0 ? M_PI : M_PI + std::asin(-c.sideY / (a.headRy + c.grow));
    // Mirrors the start about the crown: 210 degrees gives 540 - 210 = 330.
    const double end = 3 * M_PI - start;
    // Two steps for each lobe, with the odd points pushed out. Nine lobes make 19 points and 9
    // bumps, and both ends stay on the plain curve.
    const int n = c.lobes > 0 ? c.lobes * 2 : 12;
    for (int i = 0; i <= n; ++i) {
        const double t = start + (end - start) * i / n;
        const double bump = (c.lobes > 0 && i % 2 == 1) ? c.lobeDepth : 0;
        pts.push_back(onHead(a, t, c.grow + bump));
    }
    if (c.sideY > 0) pts.push_back({hx + rx - 2, side});
    // Inner edge: up the right side of the face, along the fringe, down the left side.
    const double inner = a.headRx - c.faceInset;
    const double fringe = hy + c.fringeY;
    // The inner corner is 6 higher than the outer one, which slants the tips of hanging sides.
    if (c.sideY > 0) pts.push_back({hx + inner, side - 6});
    // The temple point stays at least 10 above the bottom of the sides and no lower than 8 above
    // the head centre. A sideY of 64 gives hy - 8, one of -20 gives hy - 30.
    pts.push_back({hx + inner + 4, std::min(side - 10, hy - 8)});
    // At least one wave is kept even with no scallops, so the division below is not by zero and a
    // blunt fringe still has three points to arch through.
    const int waves = std::max(1, c.scallops);
    for (int i = 0; i <= waves * 2; ++i) {
        const double k = double(i) / (waves * 2);
        const double x = hx + inner - k * 2 * inner;
        const double wave = (c.scallops > 0 && i % 2 == 1) ? c.scallopDepth : 0;
        const double arch = -std::sin(k * M_PI) * 8;  // the fringe lifts in the middle a little
        // Odd points hang lower by scallopDepth. In the middle of the default fringe that is -36 -
        // 8 + 9, or 35 above the head centre. A tilt of 22 adds 22 to y at the right end, nothing
        // in the middle and takes 22 off at the left end.
        pts.push_back({x, fringe + arch + wave + c.tilt * (0.5 - k) * 2});
    }
    pts.push_back({hx - inner - 4, std::min(side - 10, hy - 8)});
    if (c.sideY > 0) pts.push_back({hx - inner, side - 6});
    return pts;
}

void capShape(Sticker& s, const Anatomy& a, const Cap& c, const HairTone& tone) {
    const std::vector<Point> pts = capOutline(a, c);
    // Counts the lobes in, so the gradient begins at the tip of the tallest spike and not partway
    // down it.
    const double top = a.head.y - a.headRy - c.grow - c.lobeDepth;
    s.gradient([pts](cairo_t* k) { smoothClosed(k, pts); }, tone.base, tone.shade, top,
               a.head.y + c.sideY + 10);
}

// Placed from the head alone, 6 inside its outline at the upper left, so the gleam is in the same
// spot for all styles whatever their cap.
void shine(Sticker& s, const Anatomy& a) {
    const Point p = onHead(a, M_PI * 1.32, -6);
    s.innerLine(
        [=](cairo_t* k) {
            cairo_move_to(k, p.x, p.y + 10);
            cairo_curve_to(k, p.x + 6, p.y - 4, p.x + 18, p.y - 12, p.x + 34, p.y - 14);
        },
        5, palette::kWhite, 0.7);
}

// Uses a fixed palette shade and not the hair tone, so ties keep one colour for any hair.
void tie(Sticker& s, Point p) {
    s.shape([=](cairo_t* k) { ellipse(k, p.x, p.y, 7, 7); }, palette::kTintShade);
}

// The gradient spans just this circle, giving each puff the full range from base to shade.
void puff(Sticker& s, Point p, double r, const HairTone& tone) {
    s.gradient([=](cairo_t* k) { circle(k, p.x, p.y, r); }, tone.base, tone.shade, p.y - r,
               p.y + r);
}

}  // namespace

void paintHair(cairo_t* cr, const Anatomy& a, int style, const HairTone& tone) {
    const double hx = a.head.x, hy = a.head.y;
    Sticker s(cr, kLine);
    Cap c;
    switch (style % kHairStyles) {
        case 0:  // short and tousled
            c.sideY = -6;
            c.scallops = 3;
            break;
        case 1:  // bob with blunt bangs, over the ears
            c.sideY = 64;
            c.fringeY = -40;
            c.scallops = 0;
            c.faceInset = 8;
            break;
        case 2:  // spiky
            c.sideY = -10;
            c.lobes = 9;
            c.lobeDepth = 16;
            c.scallops = 4;
            c.scallopDepth = 12;
            break;
        case 3:  // curly
            c.sideY = 22;
            c.lobes = 14;
            c.lobeDepth = 9;
            c.grow = 10;
            c.scallops = 5;
            c.scallopDepth = 7;
            break;
        case 4:  // pigtails
            c.sideY = -4;
            c.scallops = 2;
            // A puff of radius 24 centred 22 beyond the head reaches 2 inside its edge, so no gap
            // opens, and the tie sits over the join.
            for (int side : {-1, 1}) {
                const Point p{hx + side * (a.headRx + 22), hy + 20};
                puff(s, p, 24, tone);
                tie(s, {hx + side * (a.headRx + 2), hy + 8});
            }
            break;
        case 5:  // side parting
            c.sideY = 4;
            c.scallops = 1;
            c.scallopDepth = 4;
            c.tilt = 22;
            break;
        case 6:  // two buns
            c.sideY = -8;
            c.scallops = 3;
            // Each bun's centre is 2 below the crown line, so the cap added later overlaps its
            // lower part.
            for (int side : {-1, 1}) {
                puff(s, {hx + side * 52, hy - a.headRy + 2}, 25, tone);
            }
            break;
        case 7: {  // mohawk
            c.sideY = -20;
            c.grow = 3;
            c.scallops = 0;
            c.fringeY = -54;
            std::vector<Point> crest;
            // The outer edge of the crest alternates between 12 and 30 off the head over the top
            // quarter turn, and the odd steps make five spikes.
            for (int i = 0; i <= 10; ++i) {
                const double t = M_PI * (1.25 + 0.5 * i / 10.0);
                crest.push_back(onHead(a, t, i % 2 ? 30 : 12));
            }
            // Comes back along the same angles 8 inside the head to close the strip. The cap
            // stands 3 off the head and is added afterwards, over these roots.
            for (int i = 10; i >= 0; --i) {
                const double t = M_PI * (1.25 + 0.5 * i / 10.0);
                crest.push_back(onHead(a, t, -8));
            }
            s.gradient([crest](cairo_t* k) { roundedPolygon(k, crest, 5); }, tone.base, tone.shade,
                       hy - a.headRy - 30, hy - a.headRy + 20);
            break;
        }
        case 8:  // long and straight, down over the shoulders
            c.sideY = 118;
            c.fringeY = -42;
            c.scallops = 2;
            c.scallopDepth = 6;
            c.faceInset = 10;
            break;
        default:  // high ponytail
            c.sideY = -2;
            c.scallops = 3;
            // These offsets are fixed and do not follow the head radii, so a much wider or taller
            // head needs them changed. The tie is about 23 from the puff's centre, within its
            // radius of 28.
            puff(s, {hx + 72, hy - 74}, 28, tone);
            tie(s, {hx + 54, hy - 60});
            break;
    }
    // The cap follows the extras so that it overlaps their roots, and the shine follows the cap
    // because it lies on it.
    capShape(s, a, c, tone);
    shine(s, a);
    s.draw();
}

void paintHairBack(cairo_t* cr, const Anatomy& a, int style, const HairTone& tone) {
    const double hx = a.head.x, hy = a.head.y;
    // Stands 9 off the head, 2 more than the default cap, so a rim of back hair shows beside it.
    const double rx = a.headRx + 9;
    Sticker s(cr, kLine);
    switch (style % kHairBackStyles) {
        case 0: {  // long and straight
            const double bottom = a.shoulderY + 40;
            s.gradient(
                [=](cairo_t* k) {
                    cairo_new_sub_path(k);
                    // Increasing angles from pi to 2 pi pass over the crown, ending at the right,
                    // where the side line carries on. Closing the path draws the left side.
                    cairo_arc(k, hx, hy, rx, M_PI, 2 * M_PI);
                    cairo_line_to(k, hx + rx + 4, bottom - 14);
                    cairo_curve_to(k, hx + rx + 2, bottom + 4, hx - rx - 2, bottom + 4, hx - rx - 4,
                                   bottom - 14);
                    cairo_close_path(k);
                },
                tone.base, tone.shade, hy - rx, bottom);
            break;
        }
        case 1: {  // long waves
            const double bottom = a.shoulderY + 56;
            std::vector<Point> pts;
            // Four runs make one loop: crown left to right, right side down, hem right to left,
            // left side up.
            for (int i = 0; i <= 8; ++i) {
                const double t = M_PI + M_PI * i / 8;
                pts.push_back({hx + rx * std::cos(t), hy + (a.headRy + 9) * std::sin(t)});
            }
            for (int i = 0; i <= 6; ++i) {
                const double y = hy + (bottom - hy) * i / 6;
                pts.push_back({hx + rx + 6 + (i % 2 ? 9 : 0), y});
            }
            for (int i = 0; i <= 4; ++i) {
                pts.push_back({hx + rx - (2 * rx) * i / 4, bottom + (i % 2 ? 10 : 0)});
            }
            // Counts backwards so the loop goes up, while each i keeps the height and bulge it has
            // on the right, which makes both sides match.
            for (int i = 6; i >= 0; --i) {
                const double y = hy + (bottom - hy) * i / 6;
                pts.push_back({hx - rx - 6 - (i % 2 ? 9 : 0), y});
            }
            s.gradient([pts](cairo_t* k) { smoothClosed(k, pts); }, tone.base, tone.shade, hy - rx,
                       bottom);
            break;
        }
        case 2:  // twin braids
            s.gradient([=](cairo_t* k) { ellipse(k, hx, hy - 6, rx, a.headRy + 9); }, tone.base,
                       tone.shade, hy - rx, hy + rx);
            for (int side : {-1, 1}) {
                // Links are 24 tall but 19 apart, so neighbours overlap by 5, and their half width
                // narrows from 14 to 10.
                for (int i = 0; i < 5; ++i) {
                    const double x = hx + side * (a.headRx - 4);
                    const double y = hy + 40 + i * 19;
                    s.gradient([=](cairo_t* k) { ellipse(k, x, y, 14 - i, 12); }, tone.base,
                               tone.shade, y - 12, y + 12);
                }
                s.shape(
                    [=](cairo_t* k) {
                        // The 5 * 19 repeats the link count and spacing of the loop above. The
                        // tie's top is at hy + 126, just over the last link's end at hy + 128;
                        // change both together.
                        ellipse(k, hx + side * (a.headRx - 4), hy + 40 + 5 * 19 - 4, 7, 5);
                    },
                    palette::kTintShade);
            }
            break;
        default: {  // big and bushy
            std::vector<Point> pts;
            // An even number of points lets the long and short radii alternate across the seam.
            // The loop stops before 18, which would repeat the first point.
            for (int i = 0; i < 18; ++i) {
                const double t = 2 * M_PI * i / 18;
                const double r = i % 2 ? 1.0 : 1.1;
                pts.push_back({hx + (a.headRx + 26) * r * std::cos(t),
                               hy + 6 + (a.headRy + 22) * r * std::sin(t)});
            }
            s.gradient([pts](cairo_t* k) { smoothClosed(k, pts); }, tone.base, tone.shade,
                       hy - a.headRy - 40, hy + a.headRy + 30);
            break;
        }
    }
    s.draw();
}

void paintHairFront(cairo_t* cr, const Anatomy& a, int style, const HairTone& tone) {
    const double hx = a.head.x, hy = a.head.y;
    // Measured from the bare head and not from any cap, so a front piece is placed alike whichever
    // hair is worn with it.
    const double top = hy - a.headRy;
    Sticker s(cr, kLine);
    switch (style % kHairFrontStyles) {
        case 0: {  // straight bangs
            std::vector<Point> pts = {{hx - 64, top + 28}, {hx, top + 8}, {hx + 64, top + 28}};
            // Runs right to left to continue from the last top point. Odd points are 7 higher,
            // cutting four notches into the hem.
            for (int i = 0; i <= 8; ++i) {
                pts.push_back({hx + 66 - 132.0 * i / 8, top + 64 + (i % 2 ? -7 : 0)});
            }
            s.gradient([pts](cairo_t* k) { roundedPolygon(k, pts, 6); }, tone.base, tone.shade, top,
                       top + 64);
            break;
        }
        case 1:  // curls on the forehead
            // Circles 34 wide set 26 apart overlap by 8, and the middle one is raised 6 to follow
            // the forehead.
            for (int i = -1; i <= 1; ++i) {
                const double x = hx + i * 26, y = top + 44 - (i == 0 ? 6 : 0);
                s.gradient([=](cairo_t* k) { circle(k, x, y, 17); }, tone.base, tone.shade, y - 17,
                           y + 17);
                s.innerLine(
                    [=](cairo_t* k) { cairo_arc(k, x + 2, y + 2, 7, M_PI * 0.9, M_PI * 2.2); }, 2.4,
                    palette::kTintShade);
            }
            break;
        case 2:  // swept to one side
            s.gradient(
                [=](cairo_t* k) {
                    cairo_move_to(k, hx - 74, top + 40);
                    cairo_curve_to(k, hx - 50, top - 4, hx + 40, top + 2, hx + 78, top + 36);
                    cairo_curve_to(k, hx + 60, top + 80, hx + 40, top + 88, hx + 22, top + 70);
                    cairo_curve_to(k, hx - 4, top + 48, hx - 40, top + 46, hx - 74, top + 40);
                    cairo_close_path(k);
                },
                tone.base, tone.shade, top, top + 80);
            break;
        default:  // one springy curl
            // The curl is an open stroke that rises about 18 above the top of the head, so the
            // canvas needs room there.
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, hx - 4, top + 12);
                    cairo_curve_to(k, hx - 10, top - 18, hx + 24, top - 30, hx + 22, top - 12);
                    cairo_curve_to(k, hx + 20, top - 2, hx + 6, top - 6, hx + 10, top - 16);
                },
                7, tone.base);
            s.gradient([=](cairo_t* k) { ellipse(k, hx - 10, top + 40, 30, 14); }, tone.base,
                       tone.shade, top + 26, top + 54);
            break;
    }
    s.draw();
}

}  // namespace assetgen::avatar
