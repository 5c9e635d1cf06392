// Town painters: things to eat and drink.
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_painter_box.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {

// Paints small vector pictures of food into a caller-supplied box on a cairo context. Each painter
// starts with BOX, which brings st, x, y, w and h into scope, adds its pieces to st from back to
// front, and ends with st.draw(). Positions are mostly fractions of the box, with y growing
// downwards, so a picture stretches with w and h, while literal corner radii and line widths such
// as 8 or 2.5 do not scale. The painters share no mutable state and can be called in any order.
// Those that leave Look unnamed use fixed colours.
void cake(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y + h * 0.55, w, h * 0.45, 8), k.b);
    // The upper tier runs from 0.25h to 0.60h and the lower one starts at 0.55h, so they overlap
    // by 0.05h and no gap can open between them.
    st.shape(rrect(x + w * 0.12, y + h * 0.25, w * 0.76, h * 0.35, 8), k.b);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.12, y + h * 0.32);
            // Seven points step across the tier from 0.12w to 0.88w. Even ones stop at 0.36h and
            // odd ones hang to 0.42h, giving three drips; the path then returns along the tier's
            // top edge at 0.25h.
            for (int i = 0; i <= 6; ++i) {
                const double px = x + w * (0.12 + i * 0.76 / 6);
                cairo_line_to(c, px, y + h * (i % 2 ? 0.42 : 0.36));
            }
            cairo_line_to(c, x + w * 0.88, y + h * 0.25);
            cairo_line_to(c, x + w * 0.12, y + h * 0.25);
            cairo_close_path(c);
        },
        k.a);
    st.inner(rrect(x, y + h * 0.55, w, h * 0.12, 6), k.a);
    for (double f : {0.35, 0.5, 0.65}) {
        st.shape(rrect(x + w * (f - 0.025), y + h * 0.08, w * 0.05, h * 0.17, 2), palette::kSky);
        // The flame's centre and vertical radius are both 0.04h, so it spans 0 to 0.08h and just
        // touches the candle top.
        st.shape(oval(x + w * f, y + h * 0.04, w * 0.025, h * 0.04), palette::kSun);
    }
    for (double f : {0.15, 0.4, 0.6, 0.85})
        st.inner(disc(x + w * f, y + h * 0.8, w * 0.03), palette::kCoral);
    st.draw();
}

void cupcake(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x + w * 0.1, y + h * 0.5},
                   {x + w * 0.9, y + h * 0.5},
                   {x + w * 0.78, y + h},
                   {x + w * 0.22, y + h}},
                  4),
             k.b);
    // The pleats stay vertical although the wrapper tapers. Near their lower end the left side has
    // moved in to about 0.21w, still clear of the first pleat at 0.3w.
    for (double f : {0.3, 0.5, 0.7})
        st.innerLine(seg(x + w * f, y + h * 0.55, x + w * f, y + h * 0.95), 2.5, darker(k.b, 0.2));
    st.shape(
        [=](cairo_t* c) {
            // Seeding inside the callback restarts the sequence on each run, so the icing keeps
            // the same outline however often the path is replayed. A generator kept outside would
            // advance between runs.
            Rng local(5);
            blob(c, x + w / 2, y + h * 0.38, w * 0.46, h * 0.2, 6, 0.1, local);
        },
        k.a);
    st.shape(disc(x + w / 2, y + h * 0.18, w * 0.16), k.a);
    st.shape(disc(x + w * 0.52, y + h * 0.08, w * 0.08), palette::kCoral);
    for (auto p : {std::pair{0.3, 0.38}, std::pair{0.62, 0.3}, std::pair{0.72, 0.44},
                   std::pair{0.45, 0.46}}) {
        st.inner(rrect(x + w * p.first, y + h * p.second, w * 0.06, h * 0.025, 1), palette::kSky);
    }
    st.draw();
}

void iceCream(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(
        poly({{x + w * 0.15, y + h * 0.45}, {x + w * 0.85, y + h * 0.45}, {x + w * 0.5, y + h}},
             w * 0.05),
        hex(0xe8b46a));
    st.innerLine(seg(x + w * 0.3, y + h * 0.5, x + w * 0.6, y + h * 0.85), 2, hex(0xc98a4a));
    st.innerLine(seg(x + w * 0.7, y + h * 0.5, x + w * 0.4, y + h * 0.85), 2, hex(0xc98a4a));
    // The scoop centre sits above the cone's rim at 0.45h, so its lower part overlaps the cone.
    // The face further down uses this same centre, so the two must move together.
    st.shape(disc(x + w / 2, y + h * 0.4, w * 0.36), k.a);
    st.shape(disc(x + w / 2, y + h * 0.2, w * 0.28), k.b);
    st.shape(disc(x + w * 0.55, y + h * 0.04, w * 0.07), palette::kCoral);
    face(st, x + w / 2, y + h * 0.4, w * 0.45);
    st.draw();
}

void lollipop(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // Limits the head's diameter to 0.6h so that part of the stick still shows in a wide box. For
    // w = h = 100, r is 30, the head spans 0 to 60 and the stick starts at 54, tucked under the
    // head.
    const double r = std::min(w, h * 0.6) * 0.5;
    st.line(seg(x + w / 2, y + r * 1.8, x + w / 2, y + h), w * 0.08, palette::kWhite);
    st.shape(disc(x + w / 2, y + r, r), k.a);
    st.innerLine(
        [=](cairo_t* c) {
            // Three turns of a spiral whose radius grows linearly with t. The last step is t =
            // 18.8, just short of 6 pi, so the radius ends near 0.9r; half the 0.14r stroke brings
            // it to about 0.97r, inside the head.
            for (double t = 0; t < 6 * M_PI; t += 0.2) {
                const double rr = r * 0.9 * t / (6 * M_PI);
                const double px = x + w / 2 + std::cos(t) * rr, py = y + r + std::sin(t) * rr;
                // The exact comparison with zero holds only for the first pass, because t is
                // initialised to 0 and then only increases. That pass must open the path before
                // lines are added.
                t == 0 ? cairo_move_to(c, px, py) : cairo_line_to(c, px, py);
            }
        },
        r * 0.14, k.b);
    st.draw();
}

void donut(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
    st.shape(
        [=](cairo_t* c) {
            cairo_arc(c, cx, cy, r, 0, 2 * M_PI);
            // Starts the inner circle as a separate subpath; otherwise cairo would join the end of
            // the outer arc to it with a straight line. Both arcs run the same way round, so the
            // hole relies on an even-odd fill.
            cairo_new_sub_path(c);
            cairo_arc(c, cx, cy, r * 0.32, 0, 2 * M_PI);
        },
        hex(0xe8b46a));
    st.inner(
        [=](cairo_t* c) {
            Rng local(9);
            blob(c, cx, cy - r * 0.05, r * 0.85, r * 0.8, 8, 0.08, local);
            cairo_new_sub_path(c);
            // The icing's opening is 0.36r against 0.32r for the dough, which leaves a thin ring
            // of dough around the hole.
            cairo_arc(c, cx, cy, r * 0.36, 0, 2 * M_PI);
        },
        k.a);
    const Rgb sprinkles[] = {palette::kSky, palette::kSun, palette::kWhite, palette::kGrass};
    for (int i = 0; i < 10; ++i) {
        // Steps of 0.63 are close to a tenth of a full turn, so ten sprinkles go round once almost
        // evenly. The radius cycles through 0.5r, 0.72r and 0.94r; i = 5 gives 0.94r and the
        // second colour.
        const double a = i * 0.63, rr = r * (0.5 + 0.22 * (i % 3));
        const double px = cx + std::cos(a) * rr, py = cy + std::sin(a) * rr;
        // Tripling the angle for the sprinkle's own direction makes neighbours tilt differently
        // instead of all pointing outwards.
        st.innerLine(seg(px, py, px + std::cos(a * 3) * r * 0.1, py + std::sin(a * 3) * r * 0.1),
                     r * 0.06, sprinkles[i % 4]);
    }
    st.draw();
}

void candyWrapped(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x + w * 0.3, y + h / 2}, {x, y + h * 0.1}, {x, y + h * 0.9}}, 4),
             lighter(k.a, 0.2));
    st.shape(poly({{x + w * 0.7, y + h / 2}, {x + w, y + h * 0.1}, {x + w, y + h * 0.9}}, 4),
             lighter(k.a, 0.2));
    // The body reaches from 0.24w to 0.76w, covering the wrapper tips at 0.3w and 0.7w by 0.06w on
    // each side.
    st.shape(oval(x + w / 2, y + h / 2, w * 0.26, h * 0.42), k.a);
    st.innerLine(seg(x + w * 0.4, y + h * 0.15, x + w * 0.55, y + h * 0.85), w * 0.05,
                 palette::kWhite, 0.8);
    st.draw();
}

void candyCane(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    auto path = [=](cairo_t* c) {
        cairo_move_to(c, x + w * 0.7, y + h);
        cairo_line_to(c, x + w * 0.7, y + h * 0.3);
        // The negative direction takes the arc over the top; cairo_arc would go from 0 to pi
        // underneath. With centre 0.45w and radius 0.25w it starts on the shaft at 0.7w and ends
        // at 0.2w, where the short tip continues.
        cairo_arc_negative(c, x + w * 0.45, y + h * 0.3, w * 0.25, 0, M_PI);
        cairo_line_to(c, x + w * 0.2, y + h * 0.38);
    };
    st.line(path, w * 0.24, palette::kWhite);
    const double dashes[] = {w * 0.16, w * 0.16};
    // Strokes the same path at the same width as the white line, but dashed with equal lengths on
    // and off, so white shows through the gaps as stripes. Changing only one of the two widths
    // would break the match.
    st.innerLine(
        [=](cairo_t* c) {
            cairo_set_dash(c, dashes, 2, 0);
            path(c);
        },
        w * 0.24, k.a);
    st.draw();
}

void fruit(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2;
    switch (k.variant) {
        case 2:  // cherries
            st.line(
                [=](cairo_t* c) {
                    cairo_move_to(c, x + w * 0.28, y + h * 0.65);
                    cairo_curve_to(c, x + w * 0.3, y + h * 0.3, x + w * 0.5, y + h * 0.1,
                                   x + w * 0.6, y + h * 0.05);
                    // A second move starts the other stem without a connecting line. Both curves
                    // end at (0.6w, 0.05h), so the stems meet there.
                    cairo_move_to(c, x + w * 0.72, y + h * 0.62);
                    cairo_curve_to(c, x + w * 0.7, y + h * 0.3, x + w * 0.65, y + h * 0.15,
                                   x + w * 0.6, y + h * 0.05);
                },
                3, palette::kGrassDeep);
            st.shape(disc(x + w * 0.28, y + h * 0.76, w * 0.22), k.a);
            st.shape(disc(x + w * 0.72, y + h * 0.74, w * 0.22), k.a);
            break;
        case 4:  // strawberry
            st.shape(
                [=](cairo_t* c) {
                    cairo_move_to(c, x + w * 0.5, y + h);
                    // Control points reach slightly outside the box, but the curve is only pulled
                    // towards them: its leftmost point is about 0.11w.
                    cairo_curve_to(c, x - w * 0.05, y + h * 0.6, x, y + h * 0.15, x + w * 0.5,
                                   y + h * 0.18);
                    cairo_curve_to(c, x + w, y + h * 0.15, x + w * 1.05, y + h * 0.6, x + w * 0.5,
                                   y + h);
                },
                k.a);
            // The remainder picks one of three columns and integer division picks the row. With
            // eight seeds the last row has two: i = 7 lands at (0.5w, 0.74h).
            for (int i = 0; i < 8; ++i) {
                st.inner(oval(x + w * (0.3 + (i % 3) * 0.2), y + h * (0.38 + (i / 3) * 0.18),
                              w * 0.025, h * 0.035),
                         palette::kSun);
            }
            st.shape([=](cairo_t* c) { star(c, cx, y + h * 0.16, w * 0.28, w * 0.1, 5, 0, 2); },
                     palette::kGrass);
            break;
        // Takes every variant other than 2 and 4, including values not named here. Variant 3
        // stacks a smaller disc on a larger one, and variant 1 is the only one here without a
        // leaf.
        default: {
            const double r = std::min(w, h) * 0.42;
            if (k.variant == 3) {
                st.shape(disc(cx, y + h * 0.68, r), k.a);
                st.shape(disc(cx, y + h * 0.38, r * 0.62), k.a);
            } else {
                st.shape(disc(cx, y + h * 0.57, r), k.a);
            }
            // The stem starts at 0.2h, below the top of the fruit, so its foot overlaps the disc.
            // In a 100 by 100 box the single disc begins at 15 and variant 3's upper disc at about
            // 12.
            st.line(seg(cx, y + h * 0.2, cx + w * 0.04, y + h * 0.04), w * 0.05, palette::kWood);
            if (k.variant != 1) {
                st.shape(oval(cx + w * 0.16, y + h * 0.12, w * 0.12, h * 0.05), palette::kGrass);
            }
            // One highlight position serves both layouts: in a square box it falls within the
            // single disc and also within variant 3's upper disc.
            st.inner(oval(cx - r * 0.4, y + h * 0.5 - r * 0.3, r * 0.18, r * 0.12), palette::kWhite,
                     0.6);
            break;
        }
    }
    st.draw();
}

void watermelon(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y);
            cairo_line_to(c, x + w, y);
            // With y pointing down, 0 to pi sweeps through the bottom, leaving the flat cut on
            // top. The depth is w / 2 whatever h is, so the slice fits only if h is at least half
            // of w.
            cairo_arc(c, x + w / 2, y, w / 2, 0, M_PI);
            cairo_close_path(c);
        },
        palette::kGrassDeep);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.05, y);
            cairo_line_to(c, x + w * 0.95, y);
            // All three half discs share one centre. Radii of 0.5w, 0.45w and 0.41w leave a green
            // band of 0.05w and a white one of 0.04w.
            cairo_arc(c, x + w / 2, y, w * 0.45, 0, M_PI);
            cairo_close_path(c);
        },
        palette::kWhite);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.09, y);
            cairo_line_to(c, x + w * 0.91, y);
            cairo_arc(c, x + w / 2, y, w * 0.41, 0, M_PI);
            cairo_close_path(c);
        },
        palette::kCoral);
    for (int i = 0; i < 5; ++i) {
        st.inner(
            oval(x + w * (0.25 + i * 0.125), y + h * (0.3 + (i % 2) * 0.2), w * 0.02, h * 0.06),
            palette::kOutline);
    }
    st.draw();
}

void pizzaSlice(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(poly({{x, y + h * 0.12}, {x + w, y + h * 0.12}, {x + w * 0.5, y + h}}, w * 0.04),
             palette::kSun);
    // The crust runs down to 0.16h while the slice begins at 0.12h, hiding the join. It also
    // sticks out of the box by 0.02w on either side.
    st.shape(rrect(x - w * 0.02, y, w * 1.04, h * 0.16, h * 0.08), hex(0xe8b46a));
    for (auto p : {std::pair{0.35, 0.35}, std::pair{0.62, 0.3}, std::pair{0.5, 0.58}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.08), palette::kCoral);
    }
    st.inner(disc(x + w * 0.45, y + h * 0.75, w * 0.04), palette::kGrassDeep);
    st.draw();
}

void burger(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(rrect(x + w * 0.04, y + h * 0.76, w * 0.92, h * 0.24, h * 0.1), hex(0xe8b46a));
    st.shape(rrect(x, y + h * 0.56, w, h * 0.2, h * 0.1), hex(0x8a5a3a));
    // The cheese starts above the patty's top at 0.56h and narrows to 0.62h, so it appears to fold
    // down over it.
    st.shape(poly({{x, y + h * 0.52},
                   {x + w, y + h * 0.52},
                   {x + w * 0.9, y + h * 0.62},
                   {x + w * 0.1, y + h * 0.62}},
                  3),
             palette::kSun);
    st.shape(rrect(x - w * 0.02, y + h * 0.44, w * 1.04, h * 0.1, h * 0.05), palette::kGrass);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.46);
            // The control points lie above the box, yet the curve peaks at about 0.08h: a quarter
            // of 0.46 plus three quarters of -0.05.
            cairo_curve_to(c, x, y - h * 0.05, x + w, y - h * 0.05, x + w, y + h * 0.46);
            cairo_close_path(c);
        },
        hex(0xe8a850));
    for (auto p :
         {std::pair{0.3, 0.2}, std::pair{0.5, 0.12}, std::pair{0.7, 0.22}, std::pair{0.42, 0.3}}) {
        st.inner(oval(x + w * p.first, y + h * p.second, w * 0.025, h * 0.015), palette::kCream);
    }
    st.draw();
}

void hotdog(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(rrect(x, y + h * 0.3, w, h * 0.5, h * 0.25), hex(0xe8b46a));
    st.shape(rrect(x - w * 0.0, y + h * 0.15, w, h * 0.35, h * 0.17), palette::kCoral);
    st.innerLine(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.12, y + h * 0.32);
            // Eight steps of 0.095w take the zigzag from 0.12w to 0.88w. Its lowest points at
            // 0.36h stay above the front bun, which starts at 0.45h.
            for (int i = 1; i <= 8; ++i)
                cairo_line_to(c, x + w * (0.12 + i * 0.095), y + h * (i % 2 ? 0.24 : 0.36));
        },
        h * 0.06, palette::kSun);
    // Added after the sausage so that it overlaps the sausage's lower edge, which ends at 0.5h;
    // together with the first bun piece it makes the sausage look held.
    st.shape(rrect(x + w * 0.05, y + h * 0.45, w * 0.9, h * 0.45, h * 0.22), hex(0xe8b46a));
    st.draw();
}

void popcorn(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // Four puffs fill the first row and three the second, at 0.30h. The second row's centres lie
    // on the tub's rim, so the tub, added next, covers their lower halves.
    for (int i = 0; i < 7; ++i) {
        st.shape(disc(x + w * (0.2 + (i % 4) * 0.2), y + h * (0.16 + (i / 4) * 0.14), w * 0.15),
                 palette::kCream);
    }
    st.shape(poly({{x + w * 0.05, y + h * 0.3},
                   {x + w * 0.95, y + h * 0.3},
                   {x + w * 0.8, y + h},
                   {x + w * 0.2, y + h}},
                  4),
             palette::kWhite);
    // Splits the tub's 0.9w rim into five bands of 0.18w and colours bands 0, 2 and 4, leaving
    // white between them.
    for (int i = 0; i < 5; i += 2) {
        // Bands are measured along the rim. The factor 0.667 used for the lower corners is the
        // base width over the rim width, 0.6 / 0.9, so stripes narrow with the tub: 0.41w at the
        // rim becomes about 0.44w at the base.
        const double x0 = 0.05 + i * 0.18, x1 = x0 + 0.18;
        st.inner(poly({{x + w * x0, y + h * 0.31},
                       {x + w * x1, y + h * 0.31},
                       {x + w * (0.2 + (x1 - 0.05) * 0.667), y + h * 0.99},
                       {x + w * (0.2 + (x0 - 0.05) * 0.667), y + h * 0.99}},
                      1),
                 k.a);
    }
    st.draw();
}

void cottonCandy(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // The stick begins at 0.5h, inside the candy's lower part, so the uneven edge of the blob
    // cannot leave a gap above it.
    st.line(seg(x + w / 2, y + h * 0.5, x + w / 2, y + h), w * 0.08, palette::kCream);
    st.shape(
        [=](cairo_t* c) {
            Rng local(21);
            blob(c, x + w / 2, y + h * 0.32, w * 0.48, h * 0.3, 9, 0.12, local);
        },
        k.a);
    st.inner(oval(x + w * 0.38, y + h * 0.22, w * 0.12, h * 0.06), lighter(k.a, 0.5));
    st.draw();
}

void bread(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.9);
            // Both control points sit at the top of the box, but the crust peaks at about 0.225h,
            // a quarter of 0.9h. The scoring lines start at 0.3h to stay below it.
            cairo_curve_to(c, x - w * 0.02, y, x + w * 1.02, y, x + w, y + h * 0.9);
            cairo_close_path(c);
        },
        hex(0xe0a45a));
    for (double f : {0.3, 0.5, 0.7}) {
        st.innerLine(seg(x + w * (f - 0.06), y + h * 0.5, x + w * (f + 0.06), y + h * 0.3),
                     h * 0.06, hex(0xf2cf8a));
    }
    st.draw();
}

void cheese(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(poly({{x, y + h * 0.4}, {x + w, y}, {x + w, y + h}, {x, y + h}}, w * 0.04),
             palette::kSun);
    for (auto p : {std::pair{0.25, 0.65}, std::pair{0.6, 0.5}, std::pair{0.75, 0.82},
                   std::pair{0.45, 0.85}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.07), hex(0xe6b830));
    }
    st.draw();
}

void carrot(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    for (double f : {-0.12, 0.0, 0.12}) {
        // The leaves reach down to 0.25h, past the carrot's top edge at 0.22h, so the body
        // overlaps their base.
        st.shape(oval(x + w * (0.5 + f), y + h * 0.12, w * 0.08, h * 0.13), palette::kGrass);
    }
    st.shape(
        poly({{x + w * 0.15, y + h * 0.22}, {x + w * 0.85, y + h * 0.22}, {x + w * 0.5, y + h}},
             w * 0.12),
        palette::kOrange);
    for (double f : {0.4, 0.55, 0.7}) {
        st.innerLine(seg(x + w * 0.35, y + h * f, x + w * 0.5, y + h * f), 2, hex(0xd97a2a));
    }
    st.draw();
}

void corn(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(oval(x + w / 2, y + h * 0.42, w * 0.3, h * 0.42), palette::kSun);
    for (int j = 0; j < 6; ++j) {
        for (int i = 0; i < 3; ++i) {
            st.inner(disc(x + w * (0.38 + i * 0.12), y + h * (0.15 + j * 0.1), w * 0.045),
                     hex(0xffe98a));
        }
    }
    // The ear ends at 0.84h, so the husk leaves carry the shape down to the bottom, where both
    // meet at 0.5w. The second leaf mirrors this one about the centre line.
    st.shape(poly({{x + w * 0.5, y + h}, {x, y + h * 0.45}, {x + w * 0.35, y + h * 0.6}}, 4),
             palette::kGrass);
    st.shape(poly({{x + w * 0.5, y + h}, {x + w, y + h * 0.45}, {x + w * 0.65, y + h * 0.6}}, 4),
             palette::kGrass);
    st.draw();
}

void gingerbread(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    const Rgb dough = hex(0xc98a4a);
    st.shape(disc(x + w / 2, y + h * 0.2, w * 0.2), dough);
    st.shape(rrect(x + w * 0.28, y + h * 0.32, w * 0.44, h * 0.42, w * 0.12), dough);
    // A single bar across the full width forms both arms, passing over the body.
    st.shape(rrect(x, y + h * 0.36, w, h * 0.14, h * 0.07), dough);
    st.shape(rrect(x + w * 0.26, y + h * 0.6, w * 0.18, h * 0.4, w * 0.09), dough);
    st.shape(rrect(x + w * 0.56, y + h * 0.6, w * 0.18, h * 0.4, w * 0.09), dough);
    face(st, x + w / 2, y + h * 0.2, w * 0.3);
    for (double f : {0.45, 0.58}) st.inner(disc(x + w / 2, y + h * f, w * 0.04), palette::kCoral);
    st.innerLine(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.05, y + h * 0.4);
            for (int i = 1; i <= 3; ++i)
                cairo_line_to(c, x + w * (0.05 + i * 0.04), y + h * (i % 2 ? 0.46 : 0.4));
            // Moves to the right arm without drawing across the body. Its zigzag covers 0.83w to
            // 0.95w, mirroring the span of 0.05w to 0.17w on the left.
            cairo_move_to(c, x + w * 0.83, y + h * 0.4);
            for (int i = 1; i <= 3; ++i)
                cairo_line_to(c, x + w * (0.83 + i * 0.04), y + h * (i % 2 ? 0.46 : 0.4));
        },
        2, palette::kWhite);
    st.draw();
}

void mug(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(
        [=](cairo_t* c) {
            // The half circle is centred on the body's right edge at 0.78w, so both ends meet the
            // body. With half the stroke width it reaches 0.97w, just inside the box.
            cairo_arc(c, x + w * 0.78, y + h * 0.55, w * 0.15, -M_PI / 2, M_PI / 2);
        },
        w * 0.08, k.a);
    st.shape(rrect(x, y + h * 0.25, w * 0.78, h * 0.75, w * 0.12), k.a);
    st.inner(oval(x + w * 0.39, y + h * 0.3, w * 0.33, h * 0.06), k.b);
    for (double f : {0.25, 0.5}) {
        st.innerLine(
            [=](cairo_t* c) {
                cairo_move_to(c, x + w * f, y + h * 0.18);
                // Control points on opposite sides of the start bend the steam into an S, which
                // begins at 0.18h, clear of the rim at 0.25h.
                cairo_curve_to(c, x + w * (f - 0.06), y + h * 0.1, x + w * (f + 0.06), y + h * 0.06,
                               x + w * f, y);
            },
            2.5, palette::kWhite, 0.9);
    }
    face(st, x + w * 0.39, y + h * 0.62, w * 0.4);
    st.draw();
}

void cookie(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            Rng local(13);
            blob(c, x + w / 2, y + h / 2, w * 0.48, h * 0.48, 8, 0.05, local);
        },
        hex(0xe0a45a));
    for (auto p : {std::pair{0.3, 0.3}, std::pair{0.6, 0.25}, std::pair{0.45, 0.55},
                   std::pair{0.72, 0.6}, std::pair{0.3, 0.7}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.06), hex(0x6a3a2a));
    }
    st.draw();
}

void fishBasket(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (int i = 0; i < 3; ++i) {
        // The middle fish sits higher, at 0.2h against 0.3h. All three extend below the basket's
        // rim at 0.35h, so the basket, added afterwards, covers their lower ends.
        const double fx = x + w * (0.25 + i * 0.25), fy = y + h * (0.3 - (i % 2) * 0.1);
        st.shape(oval(fx, fy, w * 0.12, h * 0.18), palette::kSky);
        st.inner(disc(fx, fy - h * 0.08, w * 0.025), palette::kOutline);
    }
    st.shape(poly({{x, y + h * 0.35},
                   {x + w, y + h * 0.35},
                   {x + w * 0.85, y + h},
                   {x + w * 0.15, y + h}},
                  6),
             k.a);
    for (double f : {0.52, 0.7, 0.86}) {
        st.innerLine(seg(x + w * 0.08, y + h * f, x + w * 0.92, y + h * f), 2.5, darker(k.a, 0.2));
    }
    st.draw();
}

#undef BOX

}  // namespace assetgen::town
