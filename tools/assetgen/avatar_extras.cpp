/*
 * Paints the extras an avatar can wear, from wings and tails to beards, plus the patterns laid
 * over heads and bodies. Positions come from the Anatomy, while most sizes are fixed numbers in
 * design units with y pointing down. Every painter but paintPattern gathers its pieces in one
 * Sticker and ends with draw(); the pieces capture by value, so they stay valid after the loop or
 * case that made them. The style wraps round kExtraStyles, and the last look sits in the default
 * case. paintPattern instead clips the context and paints on it directly.
 */
#include "tools/assetgen/avatar_extras.h"

#include <cmath>
#include <vector>

namespace assetgen::avatar {
namespace {

// Mixes a colour towards the outline colour, which gives ribs, flaps and folds a darker tone of
// their own part. A larger k goes further.
Rgb shade(Rgb c, double k = 0.22) {
    return mix(c, palette::kOutline, k);
}
Rgb light(Rgb c, double k = 0.4) {
    return mix(c, palette::kWhite, k);
}

// A rotated ellipse, as one closed sub-path.
void tilted(cairo_t* k, double x, double y, double rx, double ry, double angle) {
    // Undoing the transform keeps the path but drops the scale, so a line drawn along it later has
    // an even width instead of being stretched with the ellipse.
    cairo_save(k);
    cairo_translate(k, x, y);
    cairo_rotate(k, angle);
    // The arc is a unit circle stretched to the two radii. Neither may be zero, since cairo cannot
    // invert such a matrix and puts the context into an error state.
    cairo_scale(k, rx, ry);
    // Without this, cairo would join the arc's start to the current point with a straight line
    // when the path already holds something.
    cairo_new_sub_path(k);
    cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(k);
    cairo_restore(k);
}

// y grows downwards, so the top is the centre minus the radius.
double headTop(const Anatomy& a) {
    return a.head.y - a.headRy;
}

// The band where hats sit, across the head above the brows.
double bandY(const Anatomy& a) {
    // For a head centred at y = 150 with headRy = 100, the band is at 108 and headTop at 50.
    return a.head.y - a.headRy * 0.42;
}

}  // namespace

// Both wings come from one description: every x offset and angle is multiplied by side, which
// mirrors the left wing. A new point needs the same factor, or the wings no longer match.
void paintWing(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine);
    const double y = a.shoulderY + 4;
    for (int side : {-1, 1}) {
        // The wing roots lie 52 units either side of the midline, whatever the shoulder width.
        // Points with x - side * n reach back towards the body, so the root overlaps it.
        const double x = kMidX + side * 52;
        switch (style % kExtraStyles) {
            case 0:  // butterfly
                // With y pointing down a positive angle turns clockwise, so -0.6 on the right
                // lifts the outer end of the upper wing, and the 0.5 below drops that of the lower
                // one.
                s.shape([=](cairo_t* k) { tilted(k, x + side * 26, y - 30, 48, 34, side * -0.6); },
                        c.main);
                s.shape([=](cairo_t* k) { tilted(k, x + side * 18, y + 30, 30, 24, side * 0.5); },
                        c.main);
                s.inner([=](cairo_t* k) { circle(k, x + side * 40, y - 40, 12); }, c.accent);
                s.inner([=](cairo_t* k) { circle(k, x + side * 22, y + 34, 8); }, c.accent);
                break;
            case 1: {  // feathered
                std::vector<Point> pts = {
                    {x - side * 10, y - 20}, {x + side * 30, y - 62}, {x + side * 86, y - 70}};
                // Walks back from the wing tip to the root along the lower edge. Offsets from (x,
                // y) are (84, -40), (68, -12), (52, 4), (36, 32) and (20, 48); the extra 6 on odd
                // steps makes the edge uneven, like feather ends.
                for (int i = 0; i < 5; ++i) {
                    pts.push_back({x + side * (84 - i * 16), y - 40 + i * 22 + (i % 2) * 6});
                }
                pts.push_back({x - side * 6, y + 30});
                s.shape([pts](cairo_t* k) { smoothClosed(k, pts); }, c.main);
                // Three shafts fan out: the first rises from (14, -10) to (62, -26), the last
                // falls from (14, 18) to (42, 26).
                for (int i = 0; i < 3; ++i) {
                    s.innerLine(
                        [=](cairo_t* k) {
                            cairo_move_to(k, x + side * 14, y - 10 + i * 14);
                            cairo_line_to(k, x + side * (62 - i * 10), y - 26 + i * 26);
                        },
                        2.4, c.accent);
                }
                break;
            }
            case 2: {  // bat
                std::vector<Point> pts = {
                    {x - side * 8, y - 16}, {x + side * 40, y - 60}, {x + side * 92, y - 50}};
                // Each step adds a low point and then a notch at y - 10, which gives the scalloped
                // edge: (80, 6), (68, -10), (54, 2), (42, -10), (28, 6), (16, -10).
                for (int i = 0; i < 3; ++i) {
                    pts.push_back({x + side * (80 - i * 26), y + 6 - (i % 2) * 4});
                    pts.push_back({x + side * (68 - i * 26), y - 10});
                }
                pts.push_back({x - side * 4, y + 20});
                s.shape([pts](cairo_t* k) { roundedPolygon(k, pts, 4); }, c.main);
                // The bone runs to just below the outline's upper point at (40, -60), stopping 4
                // units short of it.
                s.innerLine(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x + side * 6, y - 10);
                        cairo_line_to(k, x + side * 40, y - 56);
                    },
                    3, c.accent);
                break;
            }
            case 3:  // fairy
                s.shape([=](cairo_t* k) { tilted(k, x + side * 34, y - 26, 46, 20, side * -0.5); },
                        c.main);
                s.shape([=](cairo_t* k) { tilted(k, x + side * 26, y + 18, 32, 15, side * 0.45); },
                        c.main);
                // One vein for the upper wing alone, along its length and slightly see-through.
                s.innerLine(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, y - 6);
                        cairo_line_to(k, x + side * 70, y - 46);
                    },
                    2, c.accent, 0.8);
                break;
            default: {  // dragon, ribbed
                // The outline goes from the root over the top, round three tips with notches
                // between them, and back to the root. The ribs below repeat these tips by hand, so
                // a moved tip must be moved there as well.
                std::vector<Point> pts = {
                    {x - side * 10, y - 10}, {x + side * 24, y - 78}, {x + side * 44, y - 66},
                    {x + side * 96, y - 40}, {x + side * 74, y - 20}, {x + side * 80, y + 8},
                    {x + side * 52, y},      {x + side * 46, y + 30}, {x + side * 10, y + 24}};
                s.shape([pts](cairo_t* k) { roundedPolygon(k, pts, 5); }, c.main);
                // The tips are the outline's, drawn in by about 2 units. Each rib then stops
                // another 6 inwards and 2 higher, so the first ends at (88, -42) against an
                // outline point at (96, -40), clear of the edge.
                for (const Point& tip : {Point{x + side * 94, y - 40}, Point{x + side * 78, y + 6},
                                         Point{x + side * 46, y + 28}}) {
                    s.innerLine(
                        [=](cairo_t* k) {
                            cairo_move_to(k, x + side * 22, y - 72);
                            cairo_line_to(k, tip.x - side * 6, tip.y - 2);
                        },
                        3, c.accent);
                }
                break;
            }
        }
    }
    // Drawn once after the loop, so both wings belong to the same sticker.
    s.draw();
}

void paintTail(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine);
    // The root sits 10 units inside the right hip, so the tail starts behind the body and leaves
    // no gap. Tails are drawn on this side only.
    const double x = kMidX + a.hipHalf - 10, y = a.hipY - 4;
    switch (style % kExtraStyles) {
        case 0:  // fox
            // The first curve climbs to the tip at (100, -90), the second comes back wider below
            // it, which makes the brush thick in the middle and pointed at the end.
            s.shape(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 4, y - 6);
                    cairo_curve_to(k, x + 40, y - 40, x + 96, y - 40, x + 100, y - 90);
                    cairo_curve_to(k, x + 130, y - 40, x + 90, y + 30, x + 4, y + 14);
                    cairo_close_path(k);
                },
                c.main);
            // The light tip shares the point (100, -90) with the tail's outline. Moving the tip
            // means changing both paths.
            s.inner(
                [=](cairo_t* k) {
                    cairo_move_to(k, x + 84, y - 52);
                    cairo_curve_to(k, x + 92, y - 66, x + 98, y - 78, x + 100, y - 90);
                    cairo_curve_to(k, x + 114, y - 70, x + 110, y - 52, x + 100, y - 40);
                    cairo_close_path(k);
                },
                c.accent);
            break;
        case 1:  // cat
            // A stroked line rather than a filled shape, so the tail is 13 units thick all along.
            // The second curve turns back on itself and ends at (28, -70), which forms the hook.
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 4, y + 4);
                    cairo_curve_to(k, x + 60, y + 10, x + 70, y - 60, x + 40, y - 80);
                    cairo_curve_to(k, x + 26, y - 90, x + 18, y - 76, x + 28, y - 70);
                },
                13, c.main);
            break;
        case 2:  // bunny puff
            s.shape([=](cairo_t* k) { circle(k, x + 20, y + 4, 20); }, c.main);
            s.inner([=](cairo_t* k) { circle(k, x + 16, y - 2, 8); }, c.accent);
            break;
        case 3:  // dragon
            // The body narrows to a blunt end between (110, 30) and (104, 44); the accent triangle
            // added next overlaps that end and forms the spade.
            s.shape(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 6, y - 14);
                    cairo_curve_to(k, x + 50, y - 10, x + 70, y + 40, x + 110, y + 30);
                    cairo_line_to(k, x + 104, y + 44);
                    cairo_curve_to(k, x + 60, y + 60, x + 40, y + 20, x - 4, y + 18);
                    cairo_close_path(k);
                },
                c.main);
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k, {{x + 100, y + 20}, {x + 132, y + 26}, {x + 110, y + 54}}, 3);
                },
                c.accent);
            break;
        default:  // curly
            // Also a stroke, but thinner: the first two curves make the loop and the third leads
            // out of it to the end at (52, -36).
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, x - 4, y);
                    cairo_curve_to(k, x + 30, y - 6, x + 44, y - 30, x + 28, y - 34);
                    cairo_curve_to(k, x + 14, y - 36, x + 14, y - 14, x + 34, y - 14);
                    cairo_curve_to(k, x + 50, y - 14, x + 56, y - 26, x + 52, y - 36);
                },
                9, c.main);
            break;
    }
    s.draw();
}

void paintHairAccessory(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine);
    // The spot for the bow, the flower and the star clips: left of the middle and a little below
    // the top of the head. The headband and tiara take their place from the head's centre instead.
    const double x = a.head.x - 52, y = headTop(a) + 22;
    switch (style % kExtraStyles) {
        case 0:  // bow
            // Each loop is a triangle with one corner on the knot, and the disc added after them
            // covers the place where the corners meet.
            for (int side : {-1, 1}) {
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(
                            k, {{x, y}, {x + side * 30, y - 18}, {x + side * 30, y + 18}}, 7);
                    },
                    c.main);
            }
            s.shape([=](cairo_t* k) { circle(k, x, y, 8); }, c.accent);
            break;
        case 1:  // flower
            // Five petals stand 72 degrees apart at a distance of 12. Neighbouring centres are
            // about 14 apart and each petal is 20 across, so they overlap; the disc of radius 8
            // fills the small gap they leave in the middle.
            for (int i = 0; i < 5; ++i) {
                const double t = i * 2 * M_PI / 5;
                s.shape(
                    [=](cairo_t* k) { circle(k, x + 12 * std::cos(t), y + 12 * std::sin(t), 10); },
                    c.main);
            }
            s.shape([=](cairo_t* k) { circle(k, x, y, 8); }, c.accent);
            break;
        case 2:  // star clips
            // The second clip is up and to the right of the first, turned by 0.2 radians and in
            // the accent colour, so the two read as separate.
            for (int i = 0; i < 2; ++i) {
                s.shape([=](cairo_t* k) { star(k, x + i * 30, y + i * -10, 15, 7, 5, 0.2 * i, 2); },
                        i ? c.accent : c.main);
            }
            break;
        case 3:  // headband with a bobble
            // In cairo, angles from pi to 2 pi are the upper half of a circle. Starting at 1.08 pi
            // and ending at 1.92 pi leaves about 14 degrees free at each side. The radius comes
            // from headRx alone, also on a head that is not round.
            s.line(
                [=](cairo_t* k) {
                    cairo_arc(k, a.head.x, a.head.y, a.headRx + 4, M_PI * 1.08, M_PI * 1.92);
                },
                10, c.main);
            s.shape([=](cairo_t* k) { circle(k, a.head.x + 44, headTop(a) + 8, 12); }, c.accent);
            break;
        // Seven points: two at the base, three peaks at -12, -24 and -12, and two dips at the
        // level of cy between them.
        default: {  // tiara
            const double cx = a.head.x, cy = headTop(a) + 4;
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{cx - 34, cy + 10},
                                    {cx - 30, cy - 12},
                                    {cx - 14, cy},
                                    {cx, cy - 24},
                                    {cx + 14, cy},
                                    {cx + 30, cy - 12},
                                    {cx + 34, cy + 10}},
                                   3);
                },
                c.main);
            s.inner([=](cairo_t* k) { circle(k, cx, cy - 2, 5); }, c.accent);
            break;
        }
    }
    s.draw();
}

void paintCap(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    const double hx = a.head.x, band = bandY(a), top = headTop(a);
    const double half = a.headRx * 0.95;
    Sticker s(cr, kLine);
    // Shared by the baseball cap and the beanie. A curve whose two control points are level
    // reaches three quarters of the way to them: with the band at 108 and the head's top at 50,
    // the controls are at 24 and the dome peaks at 45. Its base is 6 wider than half on each side.
    const PathFn dome = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, hx - half - 6, band);
        cairo_curve_to(k, hx - half - 2, top - 26, hx + half + 2, top - 26, hx + half + 6, band);
        cairo_close_path(k);
    };
    switch (style % kExtraStyles) {
        case 0:  // baseball cap
            // The peak is centred 34 to the right, so the cap looks turned to that side. It is
            // added before the dome, which overlaps its inner part.
            s.shape([=](cairo_t* k) { tilted(k, hx + 34, band + 2, 62, 11, -0.05); }, c.accent);
            s.shape(dome, c.main);
            s.inner([=](cairo_t* k) { circle(k, hx, top - 10, 6); }, c.accent);
            s.inner([=](cairo_t* k) { star(k, hx - 10, band - 26, 12, 5.5, 5, 0, 1.5); },
                    palette::kWhite);
            break;
        case 1:  // beanie with pompom
            s.shape([=](cairo_t* k) { circle(k, hx, top - 26, 16); }, c.accent);
            s.shape(dome, c.main);
            // The cuff runs from band - 14 to band + 6 and is 2 units wider than the dome on each
            // side, so it hides the dome's flat lower edge.
            s.shape(
                [=](cairo_t* k) { roundedRect(k, hx - half - 8, band - 14, 2 * half + 16, 20, 9); },
                c.accent);
            for (int i = -3; i <= 3; ++i) {
                // Ribs end under the dome's edge, which falls away towards the sides.
                const double x = hx + i * 20;
                // Height of an ellipse at the rib's distance from the middle. With headRx = 100
                // and a band 58 below the top, the middle rib rises 78 and the outermost, 60 away,
                // about 63. half + 6 must be at least 60, or the root is taken of a negative
                // number and the rib's end is not a number.
                const double rise =
                    (band - top + 20) * std::sqrt(1 - std::pow(i * 20 / (half + 6), 2));
                s.innerLine(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, band - 18);
                        // The upper end is drawn a tenth of the way towards the centre, from 60 to
                        // 54 for the outermost rib, so the ribs lean together with the dome.
                        cairo_line_to(k, x * 0.9 + hx * 0.1, band - rise + 6);
                    },
                    2.2, shade(c.main, 0.2));
            }
            break;
        case 2:  // party hat
            // The point is 6 to the right of the head's centre, which tilts the hat a little. The
            // bobble below uses the same offset to sit on it.
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(
                        k, {{hx - 40, top + 18}, {hx + 6, top - 74}, {hx + 44, top + 18}}, 6);
                },
                c.main);
            // The spots climb to the right as (-14, 2), (0, -20) and (14, -42), staying within the
            // narrowing hat.
            for (int i = 0; i < 3; ++i) {
                s.inner([=](cairo_t* k) { circle(k, hx - 14 + i * 14, top + 2 - i * 22, 5); },
                        c.accent);
            }
            s.shape([=](cairo_t* k) { circle(k, hx + 6, top - 76, 10); }, c.accent);
            break;
        case 3:  // top hat
            s.shape([=](cairo_t* k) { roundedRect(k, hx - 66, top + 6, 132, 14, 7); }, c.main);
            // The crown reaches down to top + 12, 6 units into the brim, so no gap shows. The
            // ribbon ends at top + 4, 2 units above the brim.
            s.shape([=](cairo_t* k) { roundedRect(k, hx - 44, top - 74, 88, 86, 8); }, c.main);
            s.inner([=](cairo_t* k) { cairo_rectangle(k, hx - 44, top - 10, 88, 14); }, c.accent);
            break;
        default:  // wizard hat
            s.shape([=](cairo_t* k) { tilted(k, hx, top + 18, 96, 16, 0); }, c.main);
            // The cone starts near the middle line of the flat brim and bends over to a point at
            // hx + 46, so the brim shows in front of it and behind it.
            s.shape(
                [=](cairo_t* k) {
                    cairo_move_to(k, hx - 52, top + 16);
                    cairo_curve_to(k, hx - 30, top - 40, hx + 10, top - 70, hx + 46, top - 96);
                    cairo_curve_to(k, hx + 36, top - 60, hx + 40, top - 20, hx + 52, top + 16);
                    cairo_close_path(k);
                },
                c.main);
            s.inner([=](cairo_t* k) { star(k, hx - 4, top - 22, 14, 6, 5, 0, 1.5); }, c.accent);
            break;
    }
    s.draw();
}

void paintGlasses(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.7);
    const double y = a.eyeY;
    for (int side : {-1, 1}) {
        const double x = kMidX + side * a.eyeDx;
        // One path serves as both frame and glass, so the two cannot drift apart. Every case, the
        // default included, must set it; the colour and alpha start with values that the first and
        // last looks keep.
        PathFn lens;
        Rgb glass = palette::kGlass;
        double alpha = 0.4;
        switch (style % kExtraStyles) {
            case 0:
                lens = [=](cairo_t* k) { circle(k, x, y, 20); };
                break;
            case 1:
                lens = [=](cairo_t* k) { star(k, x, y + 2, 26, 13, 5, 0, 3); };
                glass = hex(0x3b2e4f);
                alpha = 0.75;
                break;
            case 2:
                lens = [=](cairo_t* k) { heart(k, x, y + 2, 42); };
                glass = hex(0xff4f86);
                alpha = 0.6;
                break;
            case 3:
                lens = [=](cairo_t* k) { roundedRect(k, x - 22, y - 17, 44, 34, 14); };
                glass = hex(0x8fd3ff);
                alpha = 0.55;
                break;
            default:
                lens = [=](cairo_t* k) { roundedRect(k, x - 21, y - 15, 42, 30, 6); };
                break;
        }
        // The frame is a thick ring; the lens tints what is behind it.
        s.line(lens, (style % kExtraStyles) == 3 ? 9 : 5, c.main);
        // The alpha keeps the eyes visible through the glass; the star lenses are the darkest at
        // 0.75.
        s.inner(lens, glass, alpha);
        // The glint has the same offset on both lenses and is not mirrored, as if the light came
        // from one side.
        s.innerLine(
            [=](cairo_t* k) {
                cairo_move_to(k, x - 9, y - 8);
                cairo_line_to(k, x - 3, y - 12);
            },
            3, palette::kWhite, 0.8);
    }
    // The bridge is a fixed 20 units wide whatever the eye distance, so it reaches the rims only
    // when eyeDx fits the lens sizes above.
    s.line(
        [=](cairo_t* k) {
            cairo_move_to(k, kMidX - 10, y - 4);
            cairo_curve_to(k, kMidX - 4, y - 10, kMidX + 4, y - 10, kMidX + 10, y - 4);
        },
        4, c.main);
    // Only the goggles have a strap. It starts at the lens edge, 22 from the eye's centre as in
    // the lens above, and ends 2 units past the side of the head.
    if (style % kExtraStyles == 3) {
        for (int side : {-1, 1}) {
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX + side * (a.eyeDx + 22), y);
                    cairo_line_to(k, kMidX + side * (a.headRx + 2), y + 2);
                },
                9, c.accent);
        }
    }
    s.draw();
}

void paintMask(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.8);
    const double y = a.eyeY;
    // The eye holes are sub-paths of the mask's own outline instead of pieces on top, which leaves
    // it to the fill to cut them out. They follow eyeDx, so they stay over the eyes when the
    // mask's width changes.
    const PathFn holes = [=](cairo_t* k) {
        for (int side : {-1, 1}) ellipse(k, kMidX + side * a.eyeDx, y + 1, 13, 12);
    };
    switch (style % kExtraStyles) {
        case 0:  // hero mask
            // Widths are built from eyeDx plus a margin, 34 at the top and 26 at the bottom, so
            // the mask grows with the eye distance and stays wider than the holes.
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{kMidX - a.eyeDx - 34, y - 14},
                                    {kMidX, y - 8},
                                    {kMidX + a.eyeDx + 34, y - 14},
                                    {kMidX + a.eyeDx + 26, y + 18},
                                    {kMidX, y + 10},
                                    {kMidX - a.eyeDx - 26, y + 18}},
                                   8);
                    holes(k);
                },
                c.main);
            break;
        case 1:  // cat mask with ears
            // The ears are separate accent shapes whose lower corners, at y - 12 and y - 6, lie
            // below the mask's upper edge at y - 18, so the mask overlaps them.
            for (int side : {-1, 1}) {
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(k,
                                       {{kMidX + side * (a.eyeDx - 10), y - 12},
                                        {kMidX + side * (a.eyeDx + 24), y - 44},
                                        {kMidX + side * (a.eyeDx + 30), y - 6}},
                                       4);
                    },
                    c.accent);
            }
            s.shape(
                [=](cairo_t* k) {
                    roundedRect(k, kMidX - a.eyeDx - 30, y - 18, 2 * a.eyeDx + 60, 36, 16);
                    holes(k);
                },
                c.main);
            break;
        case 2:  // masquerade with a feather
            // The feather starts at the mask's upper right corner, inside its outline, and is
            // added before the mask so that its root is covered.
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX + a.eyeDx + 16, y - 10);
                    cairo_curve_to(k, kMidX + a.eyeDx + 40, y - 40, kMidX + a.eyeDx + 30, y - 70,
                                   kMidX + a.eyeDx + 52, y - 90);
                },
                12, c.accent);
            s.shape(
                [=](cairo_t* k) {
                    cairo_new_sub_path(k);
                    cairo_move_to(k, kMidX - a.eyeDx - 32, y - 16);
                    cairo_curve_to(k, kMidX - 10, y - 26, kMidX + 10, y - 26, kMidX + a.eyeDx + 32,
                                   y - 16);
                    cairo_curve_to(k, kMidX + a.eyeDx + 28, y + 22, kMidX + 6, y + 20, kMidX,
                                   y + 8);
                    cairo_curve_to(k, kMidX - 6, y + 20, kMidX - a.eyeDx - 28, y + 22,
                                   kMidX - a.eyeDx - 32, y - 16);
                    cairo_close_path(k);
                    holes(k);
                },
                c.main);
            break;
        case 3: {  // face mask over nose and mouth
            // The height follows the face: mouthY - noseY + 28, which is 48 when the mouth is 20
            // below the nose. The mouth has to be lower than the nose for a usable rectangle.
            const double top = a.noseY - 6, bottom = a.mouthY + 22;
            // The straps start 2 units inside the mask's side, at 36 against 38, and end 6 short
            // of the side of the head.
            for (int side : {-1, 1}) {
                s.line(
                    [=](cairo_t* k) {
                        cairo_move_to(k, kMidX + side * 36, top + 8);
                        cairo_line_to(k, kMidX + side * (a.headRx - 6), top - 6);
                    },
                    3, c.accent);
            }
            s.shape([=](cairo_t* k) { roundedRect(k, kMidX - 38, top, 76, bottom - top, 16); },
                    c.main);
            // The folds are at fixed distances of 10, 20 and 30 below the upper edge, so the mask
            // must be more than 30 high to hold them all.
            for (int i = 0; i < 3; ++i) {
                s.innerLine(
                    [=](cairo_t* k) {
                        cairo_move_to(k, kMidX - 28, top + 10 + i * 10);
                        cairo_line_to(k, kMidX + 28, top + 10 + i * 10);
                    },
                    2, shade(c.main, 0.15));
            }
            break;
        }
        default: {  // bandana
            // The upper edge stays 6 inside the head on each side and the point hangs 44 below the
            // mouth, so the cloth scales with the head's width and with the length of the face.
            const double top = a.noseY - 4;
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{kMidX - a.headRx + 6, top},
                                    {kMidX + a.headRx - 6, top},
                                    {kMidX, a.mouthY + 44}},
                                   12);
                },
                c.main);
            for (int i = 0; i < 4; ++i) {
                s.inner([=](cairo_t* k) { circle(k, kMidX - 30 + i * 20, top + 12, 3.5); },
                        c.accent);
            }
            break;
        }
    }
    s.draw();
}

void paintNecklace(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.7);
    const double top = a.neckY + 4;
    // Maps t from 0 to 1 onto an arc of radius 26 that hangs below the neck, from 0.1 pi on the
    // right to 0.9 pi on the left. At t = 0.5 the point is straight below the middle, at top + 26.
    auto along = [=](double t) {
        const double ang = M_PI * (0.1 + 0.8 * t);
        return Point{kMidX + 26 * std::cos(ang), top + 26 * std::sin(ang)};
    };
    switch (style % kExtraStyles) {
        case 0:  // pearls
            // Eleven pearls, both ends included. They are about 6.5 apart and 9 across, so they
            // touch like a string. The divisor must be a floating-point 10.0, or all but the last
            // would land at t = 0.
            for (int i = 0; i <= 10; ++i) {
                const Point p = along(i / 10.0);
                s.shape([=](cairo_t* k) { circle(k, p.x, p.y, 4.5); }, c.main);
            }
            break;
        case 1:  // heart pendant
            s.line([=](cairo_t* k) { cairo_arc(k, kMidX, top, 24, M_PI * 0.08, M_PI * 0.92); }, 2.5,
                   c.accent);
            // The chain's lowest point is at top + 24, so the pendant at top + 30 hangs right from
            // it.
            s.shape([=](cairo_t* k) { heart(k, kMidX, top + 30, 18); }, c.main);
            break;
        case 2:  // bow tie
            // Both halves share the corner at (kMidX, top + 14), and the knot is centred on that
            // point.
            for (int side : {-1, 1}) {
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(k,
                                       {{kMidX, top + 14},
                                        {kMidX + side * 22, top + 2},
                                        {kMidX + side * 22, top + 26}},
                                       5);
                    },
                    c.main);
            }
            s.shape([=](cairo_t* k) { roundedRect(k, kMidX - 6, top + 7, 12, 14, 4); }, c.accent);
            break;
        case 3:  // medal
            // The two ribbons run together at top + 26. The medal's upper edge is at top + 24, so
            // it covers their ends.
            for (int side : {-1, 1}) {
                s.line(
                    [=](cairo_t* k) {
                        cairo_move_to(k, kMidX + side * 20, top);
                        cairo_line_to(k, kMidX + side * 3, top + 26);
                    },
                    7, c.accent);
            }
            s.shape([=](cairo_t* k) { circle(k, kMidX, top + 36, 12); }, c.main);
            s.inner([=](cairo_t* k) { star(k, kMidX, top + 36, 7, 3.2, 5, 0, 1); },
                    light(c.main, 0.5));
            break;
        default:  // flower garland
            // Nine flowers, about 8 apart and 14 across, in alternating colours. An odd number
            // puts the accent colour at both ends.
            for (int i = 0; i <= 8; ++i) {
                const Point p = along(i / 8.0);
                s.shape([=](cairo_t* k) { circle(k, p.x, p.y, 7); }, i % 2 ? c.main : c.accent);
            }
            break;
    }
    s.draw();
}

void paintBackpack(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine);
    // The pack is 16 units wider than the shoulders on each side, so that its edges can be seen
    // past the body in front of it.
    const double w = 2 * (a.shoulderHalf + 16);
    // The box starts 18 above the shoulders and its lower edge works out at hipY - 4, as the
    // shoulder height cancels out. The cases below place their parts by this box.
    const double x = kMidX - w / 2, y = a.shoulderY - 18, h = a.hipY - a.shoulderY + 14;
    switch (style % kExtraStyles) {
        case 0:  // school bag with a handle
            // The upper half of a circle around the bag's top edge; the bag is added next and
            // covers the ends of the handle.
            s.line([=](cairo_t* k) { cairo_arc(k, kMidX, y, 16, M_PI, 2 * M_PI); }, 6, c.accent);
            s.shape([=](cairo_t* k) { roundedRect(k, x, y, w, h, 18); }, c.main);
            break;
        case 1:  // teddy
            // The ears are centred near the upper corners and the bag starts 6 lower than in the
            // first style, so more of each ear stands out above it.
            for (int side : {-1, 1}) {
                s.shape([=](cairo_t* k) { circle(k, kMidX + side * (w / 2 - 6), y + 4, 16); },
                        c.main);
                s.inner([=](cairo_t* k) { circle(k, kMidX + side * (w / 2 - 6), y + 4, 8); },
                        c.accent);
            }
            s.shape([=](cairo_t* k) { roundedRect(k, x, y + 6, w, h - 6, 30); }, c.main);
            break;
        case 2:  // jet pack
            for (int side : {-1, 1}) {
                // The tanks are centred just outside the pack's box, so about half of each one
                // shows beside the body.
                const double tx = kMidX + side * (w / 2 + 2);
                // The flame starts at y + h + 6 and the tank ends at y + h + 8, an overlap of 2
                // that keeps the two joined.
                s.shape(
                    [=](cairo_t* k) {
                        roundedPolygon(
                            k, {{tx - 8, y + h + 6}, {tx + 8, y + h + 6}, {tx, y + h + 40}}, 4);
                    },
                    palette::kOrange);
                s.shape([=](cairo_t* k) { roundedRect(k, tx - 16, y - 8, 32, h + 16, 14); },
                        c.main);
                s.inner([=](cairo_t* k) { roundedRect(k, tx - 16, y + 10, 32, 8, 2); }, c.accent);
            }
            break;
        case 3:  // shell
            s.shape([=](cairo_t* k) { ellipse(k, kMidX, y + h / 2, w / 2 + 22, h / 2 + 26); },
                    c.main);
            // The outer spots are centred w / 2 + 8 from the middle and are 14 wide on each side,
            // so they reach w / 2 + 22, just the shell's own half width.
            for (int i = -1; i <= 1; ++i) {
                s.inner([=](cairo_t* k) { ellipse(k, kMidX + i * (w / 2 + 8), y + h / 2, 14, 20); },
                        c.accent);
            }
            break;
        default:  // star
            s.shape(
                [=](cairo_t* k) { star(k, kMidX, y + h / 2 - 6, w / 2 + 34, w / 2 - 6, 5, 0, 8); },
                c.main);
            break;
    }
    s.draw();
}

void paintBag(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.85);
    // The strap crosses the chest, from beside the neck on the left to the bag at the right hip.
    // Every style shares it, and it is added first so that the bag can cover its lower end.
    const Point from{kMidX - a.neckHalf - 8, a.shoulderY - 4};
    const Point bag{kMidX + 26, a.hipY - 6};
    s.line(
        [=](cairo_t* k) {
            cairo_move_to(k, from.x, from.y);
            // This end is about 15 units from the bag's centre, inside the round bag's radius of
            // 17.
            cairo_line_to(k, bag.x - 6, bag.y - 14);
        },
        5, c.accent);
    switch (style % kExtraStyles) {
        case 0:  // satchel
            s.shape([=](cairo_t* k) { roundedRect(k, bag.x - 18, bag.y - 16, 36, 28, 7); }, c.main);
            // The flap has the same left, top and width as the satchel and takes up 12 of its 28
            // units of height; the two must be moved together.
            s.inner([=](cairo_t* k) { roundedRect(k, bag.x - 18, bag.y - 16, 36, 12, 6); },
                    shade(c.main, 0.15));
            s.inner([=](cairo_t* k) { circle(k, bag.x, bag.y - 4, 3.5); }, c.accent);
            break;
        case 1:  // round
            s.shape([=](cairo_t* k) { circle(k, bag.x, bag.y, 17); }, c.main);
            s.inner([=](cairo_t* k) { circle(k, bag.x, bag.y, 9); }, c.accent);
            break;
        case 2:  // star
            s.shape([=](cairo_t* k) { star(k, bag.x, bag.y, 21, 10, 5, 0, 3); }, c.main);
            break;
        case 3:  // camera
            s.shape([=](cairo_t* k) { roundedRect(k, bag.x - 20, bag.y - 13, 40, 28, 6); }, c.main);
            // The lens is two discs around one centre, which leaves a dark rim 3 units wide.
            s.inner([=](cairo_t* k) { circle(k, bag.x, bag.y + 1, 9); }, palette::kOutline);
            s.inner([=](cairo_t* k) { circle(k, bag.x, bag.y + 1, 6); }, hex(0x8fb8ff));
            break;
        default:  // fish
            // The tail's corner reaches to bag.x + 12 while the body ends at bag.x + 18, so the
            // body covers the joint. With the tail on the right and the eye on the left, the fish
            // faces left.
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(
                        k,
                        {{bag.x + 12, bag.y}, {bag.x + 26, bag.y - 12}, {bag.x + 26, bag.y + 12}},
                        3);
                },
                c.accent);
            s.shape([=](cairo_t* k) { ellipse(k, bag.x - 2, bag.y, 20, 14); }, c.main);
            s.inner([=](cairo_t* k) { circle(k, bag.x - 10, bag.y - 3, 3); }, palette::kOutline);
            break;
    }
    s.draw();
}

void paintHandbag(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.85);
    // One bag on one side: everything below is placed from this single hand, and the bag's upper
    // edge hangs 14 units under it.
    const Point h = sided(a.hand, 1);
    const double top = h.y + 14;
    // The handle rises behind the fingers: it meets the hand's edge, not its middle.
    s.line(
        [=](cairo_t* k) {
            cairo_move_to(k, h.x - 12, top + 2);
            cairo_curve_to(k, h.x - 12, h.y - 4, h.x + 12, h.y - 4, h.x + 12, top + 2);
        },
        4.5, c.accent);
    switch (style % kExtraStyles) {
        case 0:  // purse
            s.shape([=](cairo_t* k) { roundedRect(k, h.x - 20, top, 40, 28, 9); }, c.main);
            s.inner([=](cairo_t* k) { circle(k, h.x, top + 8, 4); }, c.accent);
            break;
        case 1:  // flower basket
            // The flowers are added before the basket, whose rim at top + 4 hides their lower
            // halves. The middle one is sun-coloured, the outer two pink.
            for (int i = -1; i <= 1; ++i) {
                s.shape([=](cairo_t* k) { circle(k, h.x + i * 12, top + 2, 7); },
                        i ? palette::kPink : palette::kSun);
            }
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{h.x - 22, top + 4},
                                    {h.x + 22, top + 4},
                                    {h.x + 16, top + 30},
                                    {h.x - 16, top + 30}},
                                   5);
                },
                c.main);
            // The woven band is 36 units wide, which stays inside the basket where it narrows from
            // 44 to 32.
            s.innerLine(
                [=](cairo_t* k) {
                    cairo_move_to(k, h.x - 18, top + 14);
                    cairo_line_to(k, h.x + 18, top + 14);
                },
                2.5, shade(c.main, 0.25));
            break;
        case 2:  // lunch box
            s.shape([=](cairo_t* k) { roundedRect(k, h.x - 22, top, 44, 30, 5); }, c.main);
            s.inner([=](cairo_t* k) { cairo_rectangle(k, h.x - 22, top + 9, 44, 5); }, c.accent);
            break;
        case 3:  // bucket
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{h.x - 18, top},
                                    {h.x + 18, top},
                                    {h.x + 14, top + 30},
                                    {h.x - 14, top + 30}},
                                   4);
                },
                c.main);
            // The dark ellipse makes the bucket look open. Its half width of 16 is 2 less than the
            // rim's, so a light edge is left around it.
            s.inner([=](cairo_t* k) { ellipse(k, h.x, top + 2, 16, 3); }, shade(c.main, 0.35));
            break;
        default:  // shopping bag
            s.shape([=](cairo_t* k) { roundedRect(k, h.x - 18, top, 36, 34, 3); }, c.main);
            s.inner([=](cairo_t* k) { heart(k, h.x, top + 17, 16); }, c.accent);
            break;
    }
    s.draw();
}

void paintForehead(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.7);
    // Just above the brows, for the small stickers. The horns do not use it and measure from the
    // top of the head.
    const double y = a.browY - 6;
    switch (style % kExtraStyles) {
        case 0:  // dot
            s.shape([=](cairo_t* k) { circle(k, kMidX, y + 2, 5); }, c.main);
            break;
        case 1:  // star sticker
            s.shape([=](cairo_t* k) { star(k, kMidX, y, 11, 5, 5, 0, 1.5); }, c.main);
            break;
        case 2:  // heart
            s.shape([=](cairo_t* k) { heart(k, kMidX, y + 1, 16); }, c.main);
            break;
        case 3:  // horns
            // Each horn has its root about 30 units below the top of the head and its point 30
            // above it, bending outwards. The x offsets are fixed, so head width does not move
            // them.
            for (int side : {-1, 1}) {
                s.shape(
                    [=](cairo_t* k) {
                        cairo_move_to(k, kMidX + side * 24, headTop(a) + 30);
                        cairo_curve_to(k, kMidX + side * 28, headTop(a) - 6, kMidX + side * 46,
                                       headTop(a) - 26, kMidX + side * 62, headTop(a) - 30);
                        cairo_curve_to(k, kMidX + side * 56, headTop(a) - 4, kMidX + side * 56,
                                       headTop(a) + 18, kMidX + side * 48, headTop(a) + 32);
                        cairo_close_path(k);
                    },
                    c.main);
            }
            break;
        default:  // gem
            s.shape(
                [=](cairo_t* k) {
                    // A diamond 16 wide and 18 high around the sticker point, with a small white
                    // glint up and to the left of its centre.
                    roundedPolygon(
                        k, {{kMidX, y - 9}, {kMidX + 8, y}, {kMidX, y + 9}, {kMidX - 8, y}}, 2);
                },
                c.main);
            s.inner([=](cairo_t* k) { circle(k, kMidX - 2, y - 2, 2); }, palette::kWhite, 0.9);
            break;
    }
    s.draw();
}

void paintNoseThing(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.7);
    const double y = a.noseY;
    switch (style % kExtraStyles) {
        case 0:  // clown nose
            s.shape([=](cairo_t* k) { circle(k, kMidX, y, 10); }, c.main);
            // The highlight is up and to the left, which makes the disc look round.
            s.inner([=](cairo_t* k) { circle(k, kMidX - 3, y - 3, 3); }, palette::kWhite, 0.8);
            break;
        case 1:  // freckles
            for (int side : {-1, 1}) {
                // Three dots on each cheek at 16, 23 and 30 from the midline. The middle one is 5
                // lower, so they do not stand in a row.
                for (int i = 0; i < 3; ++i) {
                    s.inner(
                        [=](cairo_t* k) {
                            circle(k, kMidX + side * (16 + i * 7), y + (i % 2) * 5, 2.2);
                        },
                        c.main);
                }
            }
            break;
        case 2:  // plaster
            s.shape([=](cairo_t* k) { tilted(k, kMidX, y - 2, 20, 7, -0.25); }, c.main);
            // Uses the plaster's own centre and angle, so the pad stays aligned with it; a change
            // to either has to be made in both lines.
            s.inner([=](cairo_t* k) { tilted(k, kMidX, y - 2, 6, 5, -0.25); }, c.accent);
            break;
        case 3:  // ring
            // With y down, the arc from -0.2 pi to 1.2 pi passes through the bottom and leaves the
            // top open, where the ring goes into the nose.
            s.line([=](cairo_t* k) { cairo_arc(k, kMidX + 6, y + 6, 5, M_PI * -0.2, M_PI * 1.2); },
                   2.5, c.main);
            break;
        default:  // stud
            s.shape([=](cairo_t* k) { circle(k, kMidX + 7, y + 2, 3.5); }, c.main);
            break;
    }
    s.draw();
}

void paintEarring(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.7);
    // Both earrings go into one sprite, each hung 20 units below its ear point. The earring
    // pictures in drawFace rely on the pair lying on either side of the midline, as they clip one
    // away.
    for (int side : {-1, 1}) {
        const Point e = sided(a.ear, side);
        const double x = e.x, y = e.y + 20;
        switch (style % kExtraStyles) {
            case 0:
                s.shape([=](cairo_t* k) { circle(k, x, y, 4.5); }, c.main);
                break;
            case 1:
                // The hoop's centre is 8 below the hanging point and its radius 9, so its upper
                // edge passes 1 unit above that point.
                s.line([=](cairo_t* k) { circle(k, x, y + 8, 9); }, 3.5, c.main);
                break;
            case 2:
                s.line(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x, y);
                        cairo_line_to(k, x, y + 10);
                    },
                    2, c.accent);
                // The drop starts at y + 9, 1 unit above the end of its wire, so the two stay
                // connected.
                s.shape([=](cairo_t* k) { ellipse(k, x, y + 16, 5, 7); }, c.main);
                break;
            case 3:
                s.shape([=](cairo_t* k) { star(k, x, y + 6, 9, 4, 5, 0, 1); }, c.main);
                break;
            default:
                // Two cherries side by side, with stems that meet at the hanging point. Each stem
                // ends at y + 10, 1 unit inside its cherry.
                for (int i : {-1, 1}) {
                    s.shape([=](cairo_t* k) { circle(k, x + i * 5, y + 14, 5); }, c.main);
                }
                s.line(
                    [=](cairo_t* k) {
                        cairo_move_to(k, x - 5, y + 10);
                        cairo_line_to(k, x, y);
                        cairo_line_to(k, x + 5, y + 10);
                    },
                    2, c.accent);
                break;
        }
    }
    s.draw();
}

void paintBeard(cairo_t* cr, const Anatomy& a, int style, const Duo& c) {
    Sticker s(cr, kLine * 0.8);
    // The level of the moustaches, between nose and mouth. The full beard, the goatee and the
    // whiskers measure from other points of the face.
    const double y = a.mouthY - 8;
    switch (style % kExtraStyles) {
        case 0:  // curly moustache
            for (int side : {-1, 1}) {
                // Each half starts and ends on the midline, at y - 2 and y + 2, so the halves meet
                // there in a short common edge. The middle curve forms the curl at the outer end.
                s.shape(
                    [=](cairo_t* k) {
                        cairo_move_to(k, kMidX, y - 2);
                        cairo_curve_to(k, kMidX + side * 10, y - 10, kMidX + side * 26, y - 8,
                                       kMidX + side * 30, y - 2);
                        cairo_curve_to(k, kMidX + side * 34, y - 10, kMidX + side * 40, y - 4,
                                       kMidX + side * 34, y + 4);
                        cairo_curve_to(k, kMidX + side * 24, y + 8, kMidX + side * 10, y + 6, kMidX,
                                       y + 2);
                        cairo_close_path(k);
                    },
                    c.main);
            }
            break;
        case 1: {  // full beard, the mouth left free
            const double top = a.noseY + 4;
            s.shape(
                [=](cairo_t* k) {
                    cairo_new_sub_path(k);
                    cairo_move_to(k, kMidX - a.headRx + 10, a.head.y + 10);
                    // A curve reaches three quarters of the way to level control points. With
                    // headRy = 100 it starts 10 below the head's centre, has controls at 140 and
                    // gets down to 107.5, so the beard covers the chin and hangs a little below
                    // it.
                    cairo_curve_to(k, kMidX - a.headRx + 14, a.head.y + a.headRy + 40,
                                   kMidX + a.headRx - 14, a.head.y + a.headRy + 40,
                                   kMidX + a.headRx - 10, a.head.y + 10);
                    // The way back runs under the nose and closes the shape at the first cheek,
                    // where the path began.
                    cairo_curve_to(k, kMidX + 40, top + 20, kMidX - 40, top + 20,
                                   kMidX - a.headRx + 10, a.head.y + 10);
                    cairo_close_path(k);
                    // A second sub-path inside the beard, centred on the mouth and 36 by 18 in
                    // size, left to the fill to cut out. It moves with mouthY.
                    ellipse(k, kMidX, a.mouthY + 2, 18, 9);
                },
                c.main);
            break;
        }
        case 2:  // goatee
            s.shape(
                [=](cairo_t* k) {
                    roundedPolygon(k,
                                   {{kMidX - 12, a.mouthY + 12},
                                    {kMidX + 12, a.mouthY + 12},
                                    {kMidX, a.mouthY + 36}},
                                   5);
                },
                c.main);
            break;
        case 3:  // handlebar
            // A single stroke from one raised end through the middle to the other, so it keeps a
            // thickness of 8 throughout.
            s.line(
                [=](cairo_t* k) {
                    cairo_move_to(k, kMidX - 38, y - 14);
                    cairo_curve_to(k, kMidX - 40, y + 2, kMidX - 20, y + 2, kMidX, y - 2);
                    cairo_curve_to(k, kMidX + 20, y + 2, kMidX + 40, y + 2, kMidX + 38, y - 14);
                },
                8, c.main);
            break;
        default:  // whiskers
            for (int side : {-1, 1}) {
                // The whiskers start 6 apart and end 12 apart, which spreads them: the upper one
                // rises from noseY + 4 to noseY - 6, the lower one falls from noseY + 16 to noseY
                // + 18.
                for (int i = -1; i <= 1; ++i) {
                    s.line(
                        [=](cairo_t* k) {
                            cairo_move_to(k, kMidX + side * 30, a.noseY + 10 + i * 6);
                            cairo_line_to(k, kMidX + side * 66, a.noseY + 6 + i * 12);
                        },
                        2.6, c.main);
                }
            }
            break;
    }
    s.draw();
}

void paintPattern(cairo_t* cr, int style, const Duo& c, const std::vector<PathFn>& clips,
                  Point centre) {
    // The clip, fill rule, colour and line width set below last until the restore at the end, so
    // the caller's context is left as it was.
    cairo_save(cr);
    // Even-odd, so a clip may leave a hole (a face kept free of the pattern).
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Each cairo_clip narrows the region left by the one before, so the pattern shows only where
    // all the clip shapes overlap. With an empty list nothing holds the motifs in.
    for (const PathFn& clip : clips) {
        cairo_new_path(cr);
        clip(cr);
        cairo_clip(cr);
    }
    // Back to the winding rule for the motifs. They are gathered into one path, where even-odd
    // would turn overlaps into holes; the clips already made keep the rule they were made with.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // Paints the whole gathered path at once. The fill keeps the path so that the stroke can
    // follow the same edges, and the stroke then clears it.
    auto fill = [&]() {
        setColor(cr, c.main);
        cairo_fill_preserve(cr);
        setColor(cr, c.accent, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
    switch (style % kExtraStyles) {
        case 0:  // spots
            for (int j = -4; j <= 4; ++j) {
                for (int i = -4; i <= 4; ++i) {
                    // The mask gives 0 to 3 also for negative sums, so radii are 6, 8, 10 or 12.
                    // For j = 0, i = 1 gives 7 & 3 = 3 and a radius of 12, while i = -1 gives -7 &
                    // 3 = 1 and 8.
                    const double r = 6 + ((i * 7 + j * 3) & 3) * 2;
                    // Odd rows move by half a column. j % 2 is -1 above the centre, but a shift of
                    // -17 or +17 lands on the same 34-unit grid, so the stagger is even
                    // throughout. Stars, hearts and scales use the same trick.
                    circle(cr, centre.x + i * 34 + (j % 2) * 17, centre.y + j * 30, r);
                }
            }
            fill();
            break;
        case 1:  // stripes
            // Each stripe is a closed band 9 units thick: the wavy upper edge is walked left to
            // right, the lower one right to left. Stripes are 26 apart and run 200 units to each
            // side of the centre.
            for (int j = -8; j <= 8; ++j) {
                cairo_move_to(cr, centre.x - 200, centre.y + j * 26);
                for (int i = -10; i <= 10; ++i) {
                    // Odd steps go down 5 and even ones up 5. Testing i % 2 for non-zero also
                    // works for negative i, where the remainder is -1.
                    cairo_line_to(cr, centre.x + i * 20, centre.y + j * 26 + (i % 2 ? 5 : -5));
                }
                cairo_line_to(cr, centre.x + 200, centre.y + j * 26 + 9);
                // Walks back with the same offsets as the upper edge, so the band has an even
                // height along its waves.
                for (int i = 10; i >= -10; --i) {
                    cairo_line_to(cr, centre.x + i * 20, centre.y + j * 26 + 9 + (i % 2 ? 5 : -5));
                }
                cairo_close_path(cr);
            }
            fill();
            break;
        case 2:  // stars
            for (int j = -4; j <= 4; ++j) {
                for (int i = -4; i <= 4; ++i) {
                    // Every column is turned 0.3 radians further than the one to its left, so the
                    // stars do not all point the same way.
                    star(cr, centre.x + i * 38 + (j % 2) * 19, centre.y + j * 34, 9, 4, 5, 0.3 * i,
                         1);
                }
            }
            fill();
            break;
        case 3:  // hearts
            for (int j = -4; j <= 4; ++j) {
                for (int i = -4; i <= 4; ++i) {
                    heart(cr, centre.x + i * 36 + (j % 2) * 18, centre.y + j * 32, 14);
                }
            }
            fill();
            break;
        default:  // scales
            for (int j = -6; j <= 6; ++j) {
                for (int i = -6; i <= 6; ++i) {
                    const double x = centre.x + i * 22 + (j % 2) * 11, y = centre.y + j * 16;
                    // Keeps each arc separate; otherwise cairo would draw a line from the end of
                    // one scale to the start of the next.
                    cairo_new_sub_path(cr);
                    // From 0 to pi is the lower half of the circle. Neighbouring arcs end 2 units
                    // apart, and a 4-wide line closes that gap, so a row reads as one scalloped
                    // line.
                    cairo_arc(cr, x, y, 10, 0, M_PI);
                }
            }
            // Scales are stroked outlines without a fill, so they skip the fill helper and leave
            // the accent colour out.
            setColor(cr, c.main);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace assetgen::avatar
