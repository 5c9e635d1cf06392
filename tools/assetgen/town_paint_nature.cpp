// Town painters: plants, sky things, the sea floor and the ground.
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_painter_box.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {

// Lays down the trunk in k.b, then the crown in k.a over it. With h = 100 the trunk runs from 50
// to 100, while the crown is centred on 36 with a half-height of 34 and so ends near 70. That
// overlap keeps the two joined when the crown's edge wobbles.
void treeRound(cairo_t* cr, const Box& b, const Look& k) {
    // BOX supplies x, y, w, h and st, which the body uses without declaring. Sizes below are
    // fractions of w and h, so the drawing scales with the box. Parts are handed to st from back
    // to front, and st.draw() comes last.
    BOX;
    st.shape(rrect(x + w * 0.42, y + h * 0.5, w * 0.16, h * 0.5, w * 0.04), k.b);
    Rng rng(7);
    // Both the generator and its seed are fixed, so the tree gets the same crown on each call.
    const std::uint64_t seed = rng.next();
    st.shape(
        [=](cairo_t* c) {
            // The generator is built inside the lambda so that each run starts from the same seed
            // and traces the same outline. One shared between runs would have moved on by the
            // second.
            Rng local(seed);
            blob(c, x + w * 0.5, y + h * 0.36, w * 0.46, h * 0.34, 7, 0.1, local);
        },
        k.a);
    st.inner(oval(x + w * 0.36, y + h * 0.24, w * 0.14, h * 0.08), lighter(k.a, 0.3));
    // Variant 1 scatters five dots in k.c over the crown. They are placed by hand as fractions of
    // the box, so moving the crown means moving them too.
    if (k.variant == 1) {
        const double pts[][2] = {{0.3, 0.42}, {0.55, 0.3}, {0.7, 0.46}, {0.45, 0.55}, {0.22, 0.28}};
        for (auto& p : pts) st.inner(disc(x + w * p[0], y + h * p[1], w * 0.05), k.c);
    }
    st.draw();
}

// Stacks three triangular tiers over a short trunk. The trunk starts at 0.78h and the lowest tier
// ends at 0.82h, which hides the joint.
void treePine(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.42, y + h * 0.78, w * 0.16, h * 0.22, 3), palette::kWood);
    // Counts down so that the lowest, widest tier goes in first and the higher ones lap over it.
    // For i = 2 the tier spans 0.46h to 0.82h with half-width 0.5w, the full box. For i = 0 it
    // spans 0.02h to 0.42h with half-width 0.28w.
    for (int i = 2; i >= 0; --i) {
        const double top = y + h * (0.02 + i * 0.22), bot = y + h * (0.42 + i * 0.2);
        const double half = w * (0.28 + i * 0.11);
        st.shape(
            poly({{x + w / 2, top}, {x + w / 2 + half, bot}, {x + w / 2 - half, bot}}, w * 0.05),
            i == 0 ? lighter(k.a, 0.1) : k.a);
        // Variant 1 puts a white cap on each tier. The sides are straight, so 45% of the way down
        // the tier is 45% of its full half-width, and using 0.45 for both keeps the cap's lower
        // corners on the tier's edges.
        if (k.variant == 1) {
            st.inner(poly({{x + w / 2, top + 2},
                           {x + w / 2 + half * 0.45, top + (bot - top) * 0.45},
                           {x + w / 2 - half * 0.45, top + (bot - top) * 0.45}},
                          w * 0.03),
                     palette::kWhite);
        }
    }
    st.draw();
}

// Builds a bent trunk from the bottom up to 0.25h, fans five fronds out from its top, then covers
// the spot where they meet with two small discs.
void palmTree(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y + h);
            cairo_curve_to(c, x + w * 0.55, y + h * 0.7, x + w * 0.4, y + h * 0.45, x + w * 0.5,
                           y + h * 0.25);
        },
        w * 0.1, palette::kWood);
    for (int i = 0; i < 5; ++i) {
        // Steps of 0.47 pi put the fronds at about -171, -86, -2, 83 and 167 degrees. Since y
        // grows downwards, the second one rises and the fourth hangs down.
        const double a = -M_PI * 0.95 + i * M_PI * 0.47;
        // The tip lies on a flat ellipse round the trunk's top, lowered by 0.08h so the fronds
        // droop. The frond at -2 degrees ends near 0.96w, still inside the box.
        const double ex = x + w * 0.5 + std::cos(a) * w * 0.46,
                     ey = y + h * 0.25 + std::sin(a) * h * 0.2 + h * 0.08;
        st.shape(
            [=](cairo_t* c) {
                cairo_move_to(c, x + w * 0.5, y + h * 0.24);
                cairo_curve_to(c, x + w * 0.5 + std::cos(a) * w * 0.25,
                               y + h * 0.1 + std::sin(a) * h * 0.15, ex, ey - h * 0.08, ex, ey);
                // The way back from the tip ends at 0.28h, a little below the start at 0.24h. This
                // gives the frond some thickness at its root, and cairo_close_path seals that
                // short edge.
                cairo_curve_to(c, ex - std::cos(a) * w * 0.1, ey - h * 0.02,
                               x + w * 0.5 + std::cos(a) * w * 0.2, y + h * 0.24, x + w * 0.5,
                               y + h * 0.28);
                cairo_close_path(c);
            },
            k.a);
    }
    st.shape(disc(x + w * 0.45, y + h * 0.3, w * 0.05), palette::kWood);
    st.shape(disc(x + w * 0.55, y + h * 0.31, w * 0.05), palette::kWood);
    st.draw();
}

// Each arm is made of two bars, an upright and a link that runs into the trunk. Both bars of an
// arm share their outer edge, and the links reach 0.1w into the trunk, which spans 0.35w to 0.65w,
// so no gap opens between them.
void cactus(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.35, y + h * 0.08, w * 0.3, h * 0.92, w * 0.15), k.a);
    st.shape(rrect(x + w * 0.05, y + h * 0.3, w * 0.2, h * 0.35, w * 0.1), k.a);
    st.shape(rrect(x + w * 0.05, y + h * 0.52, w * 0.4, h * 0.13, w * 0.06), k.a);
    st.shape(rrect(x + w * 0.75, y + h * 0.2, w * 0.2, h * 0.3, w * 0.1), k.a);
    st.shape(rrect(x + w * 0.55, y + h * 0.4, w * 0.4, h * 0.12, w * 0.06), k.a);
    st.innerLine(seg(x + w * 0.5, y + h * 0.15, x + w * 0.5, y + h * 0.95), w * 0.03,
                 darker(k.a, 0.15));
    st.shape([=](cairo_t* c) { star(c, x + w * 0.5, y + h * 0.08, w * 0.12, w * 0.06, 5, 0, 2); },
             k.b);
    face(st, x + w * 0.5, y + h * 0.32, w * 0.3);
    st.draw();
}

void bush(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // Three round clumps on a flat foot.
    st.shape(rrect(x + w * 0.05, y + h * 0.5, w * 0.9, h * 0.5, h * 0.25), k.a);
    // The radius takes the smaller of a width and a height limit, so a wide, low box doesn't push
    // the clumps out. With w = 200 and h = 100 the side clumps get min(48, 42) = 42, and the
    // middle one, also 42 and centred on 0.42h, just touches the top.
    st.shape(disc(x + w * 0.28, y + h * 0.55, std::min(w * 0.24, h * 0.42)), k.a);
    st.shape(disc(x + w * 0.72, y + h * 0.55, std::min(w * 0.24, h * 0.42)), k.a);
    st.shape(disc(x + w * 0.5, y + h * 0.42, std::min(w * 0.28, h * 0.42)), k.a);
    st.inner(oval(x + w * 0.42, y + h * 0.28, w * 0.1, h * 0.07), lighter(k.a, 0.3));
    if (k.variant == 1) {
        const double pts[][2] = {{0.22, 0.55}, {0.5, 0.4}, {0.75, 0.58}, {0.4, 0.72}, {0.66, 0.36}};
        for (auto& p : pts) {
            st.inner(
                [=](cairo_t* c) {
                    // Capturing by value copies the pair that p refers to, so the lambda doesn't
                    // depend on the loop or on the pts array when it runs.
                    star(c, x + w * p[0], y + h * p[1], w * 0.06, w * 0.03, 5, 0, 2);
                },
                k.b);
        }
    }
    st.draw();
}

// Draws the stem and leaves, then the petals, then the centre, which hides the petals' inner ends.
// The head is sized from the smaller box side, so it stays round in a narrow box. sunflower()
// reuses this painter with its own colours.
void flowerBig(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w / 2, y + h * 0.45, x + w / 2, y + h), w * 0.07, palette::kGrassDeep);
    st.shape(oval(x + w * 0.32, y + h * 0.75, w * 0.16, h * 0.06), palette::kGrass);
    st.shape(oval(x + w * 0.68, y + h * 0.68, w * 0.16, h * 0.06), palette::kGrass);
    const double cx = x + w / 2, cy = y + h * 0.3, r = std::min(w, h) * 0.16;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Six petals 60 degrees apart, with centres 1.3r out, stand 1.3r from their neighbours.
        // That is less than twice their radius of 0.85r, so they overlap in a closed ring.
        st.shape(disc(cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3, r * 0.85), k.a);
    }
    st.shape(disc(cx, cy, r), k.b);
    face(st, cx, cy, r * 1.6);
    st.draw();
}

// Works on a copy because k is const, and replaces a and b, so the caller's values for those two
// have no effect. flowerBig() does the painting, including the final draw().
void sunflower(cairo_t* cr, const Box& b, const Look& k) {
    Look l = k;
    l.a = palette::kSun;
    l.b = hex(0x8a5a32);
    flowerBig(cr, b, l);
}

void mushroom(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.32, y + h * 0.45, w * 0.36, h * 0.55, w * 0.14), palette::kCream);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.55);
            // The control points lie above the box, but a cubic curve doesn't reach them. Halfway
            // along, the cap's height is (0.55 - 0.24 - 0.24 + 0.55) / 8, or about 0.08h below the
            // top edge, so it stays inside.
            cairo_curve_to(c, x, y - h * 0.08, x + w, y - h * 0.08, x + w, y + h * 0.55);
            cairo_close_path(c);
        },
        k.a);
    // The pairs name their type because a range-for over a braced list can't deduce one from bare
    // inner braces.
    for (auto p : {std::pair{0.3, 0.25}, std::pair{0.62, 0.18}, std::pair{0.78, 0.4},
                   std::pair{0.45, 0.42}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.07), palette::kWhite);
    }
    face(st, x + w / 2, y + h * 0.7, w * 0.3);
    st.draw();
}

// Uses a lopsided five-corner outline whose first and last points sit on the box's bottom edge, so
// the rock rests flat on the ground. The corner rounding follows w.
void rock(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x, y + h},
                   {x + w * 0.12, y + h * 0.3},
                   {x + w * 0.45, y},
                   {x + w * 0.85, y + h * 0.2},
                   {x + w, y + h}},
                  w * 0.12),
             k.a);
    st.inner(oval(x + w * 0.4, y + h * 0.3, w * 0.15, h * 0.08), lighter(k.a, 0.35));
    st.draw();
}

void cloudPuff(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // Variant 1 squeezes the cloud into the upper 65% of the box to leave room for drops. The
    // cloud's parts and its face are measured from base, so they shrink together. Only the drops
    // use h.
    const double base = k.variant == 1 ? h * 0.65 : h;
    st.shape(rrect(x, y + base * 0.45, w, base * 0.55, base * 0.27), k.a);
    st.shape(disc(x + w * 0.32, y + base * 0.48, base * 0.3), k.a);
    st.shape(disc(x + w * 0.6, y + base * 0.36, base * 0.36), k.a);
    if (k.variant == 1) {
        for (int i = 0; i < 4; ++i) {
            // The drops sit at 0.2w to 0.8w, with odd ones 0.1h lower. They span from 0.70h to
            // 0.94h, which keeps them below the cloud's foot at 0.65h and inside the box.
            const double dx = x + w * (0.2 + i * 0.2), dy = y + h * (0.78 + (i % 2) * 0.1);
            st.shape(
                [=](cairo_t* c) {
                    cairo_move_to(c, dx, dy - h * 0.08);
                    cairo_curve_to(c, dx + w * 0.04, dy, dx + w * 0.03, dy + h * 0.06, dx,
                                   dy + h * 0.06);
                    cairo_curve_to(c, dx - w * 0.03, dy + h * 0.06, dx - w * 0.04, dy, dx,
                                   dy - h * 0.08);
                },
                k.b);
        }
    }
    face(st, x + w * 0.5, y + base * 0.66, std::min(w, base) * 0.5);
    st.draw();
}

// The Look has no name because the sun's colours are fixed. The parameter stays so that the
// signature matches the other painters.
void sunFace(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.3;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Each ray is a triangle whose foot spans 0.14 radians to either side of its angle. The
        // tips reach 1.65r, which is 0.495 of the smaller box side, so they just fit.
        st.shape(poly({{cx + std::cos(a - 0.14) * r * 1.2, cy + std::sin(a - 0.14) * r * 1.2},
                       {cx + std::cos(a) * r * 1.65, cy + std::sin(a) * r * 1.65},
                       {cx + std::cos(a + 0.14) * r * 1.2, cy + std::sin(a + 0.14) * r * 1.2}},
                      r * 0.08),
                 palette::kOrange);
    }
    st.shape(disc(cx, cy, r * 1.1), palette::kSun);
    face(st, cx, cy, r * 1.3);
    st.draw();
}

// Cuts a crescent out of two arcs and gives it a single eye and a mouth of its own. The crescent's
// inner edge lies about 0.33r left of the centre, so a face() placed at cx, cy would fall in the
// opening.
void moonFace(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.48;
    st.shape(
        [=](cairo_t* c) {
            cairo_arc(c, cx, cy, r, M_PI * 0.35, M_PI * 1.65);
            // The first arc goes round the left from 63 to 297 degrees, and this one comes back
            // along a smaller, shifted circle from 261 to 99. Cairo joins the arcs with short
            // straight lines, which form the horns. With cairo_arc it would sweep round the right
            // side instead.
            cairo_arc_negative(c, cx + r * 0.45, cy - r * 0.05, r * 0.78, M_PI * 1.45, M_PI * 0.55);
            cairo_close_path(c);
        },
        k.a);
    st.inner(disc(cx - r * 0.55, cy - r * 0.3, r * 0.1), darker(k.a, 0.1));
    st.inner(disc(cx - r * 0.4, cy + r * 0.45, r * 0.08), darker(k.a, 0.1));
    st.inner(disc(cx - r * 0.45, cy + r * 0.05, r * 0.07), palette::kOutline);
    st.detail(
        [=](cairo_t* c) {
            cairo_arc(c, cx - r * 0.5, cy + r * 0.2, r * 0.12, M_PI * 0.2, M_PI * 0.8);
        },
        std::max(1.5, r * 0.05));
    // The mouth's width is held at 1.5 or more, so it doesn't fade away on a small moon. The floor
    // applies when r is below 30.
    st.draw();
}

void starFace(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // The centre sits below the middle because a star standing on two arms reaches r upwards but
    // only about 0.81r downwards. In a square box it then spans roughly 0.03h to 0.93h.
    const double cx = x + w / 2, cy = y + h * 0.53, r = std::min(w, h) * 0.5;
    st.shape([=](cairo_t* c) { star(c, cx, cy, r, r * 0.5, 5, 0, r * 0.12); }, k.a);
    st.inner(oval(cx - r * 0.25, cy - r * 0.35, r * 0.12, r * 0.07), lighter(k.a, 0.5));
    face(st, cx, cy, r * 0.6);
    st.draw();
}

void planet(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w * 0.3, h * 0.42);
    // The ring's back half goes behind the ball, its front half over it.
    st.line(
        [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_scale(c, 1, 0.3);
            // Going in the negative direction from 0 to pi passes over the top, which gives the
            // ring's far half. The later cairo_arc with the same angles passes underneath.
            cairo_arc_negative(c, 0, 0, w * 0.46, 0, M_PI);
            // Undoing the scale before the path is stroked keeps the line equally thick all round.
            // The points already added stay where they are, because cairo's restore doesn't touch
            // the path.
            cairo_restore(c);
        },
        h * 0.06, k.b);
    st.shape(disc(cx, cy, r), k.a);
    st.inner(oval(cx - r * 0.2, cy - r * 0.3, r * 0.5, r * 0.15), lighter(k.a, 0.3));
    st.inner(oval(cx + r * 0.2, cy + r * 0.2, r * 0.4, r * 0.1), darker(k.a, 0.1));
    st.line(
        [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_scale(c, 1, 0.3);
            cairo_arc(c, 0, 0, w * 0.46, 0, M_PI);
            cairo_restore(c);
        },
        h * 0.06, k.b);
    st.draw();
}

// Stacks the belly, head, scarf and hat so that each covers the joint before it. The discs are
// placed by h but sized by w, so the belly stays inside only if h is at least 1.5w: with w = 100
// and h = 150 it ends at 108 + 42 = 150.
void snowman(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(disc(x + w / 2, y + h * 0.72, w * 0.42), palette::kWhite);
    st.shape(disc(x + w / 2, y + h * 0.34, w * 0.3), palette::kWhite);
    st.shape(rrect(x + w * 0.25, y + h * 0.5, w * 0.5, h * 0.08, h * 0.04), k.a);
    st.shape(rrect(x + w * 0.56, y + h * 0.52, w * 0.12, h * 0.2, h * 0.03), k.a);
    st.shape(rrect(x + w * 0.3, y + h * 0.02, w * 0.4, h * 0.14, 3), palette::kOutline);
    st.shape(rrect(x + w * 0.22, y + h * 0.14, w * 0.56, h * 0.04, 2), palette::kOutline);
    st.inner(poly({{x + w * 0.5, y + h * 0.36},
                   {x + w * 0.72, y + h * 0.39},
                   {x + w * 0.5, y + h * 0.41}},
                  1),
             palette::kOrange);
    face(st, x + w / 2, y + h * 0.3, w * 0.4);
    for (double fy : {0.66, 0.76, 0.86})
        st.inner(disc(x + w / 2, y + h * fy, w * 0.035), palette::kOutline);
    st.draw();
}

void snowflake(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.48;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const double ex = cx + std::cos(a) * r, ey = cy + std::sin(a) * r;
        st.line(seg(cx, cy, ex, ey), r * 0.12, k.a);
        // The two side twigs start 60% of the way along the arm and leave it at 0.8 radians, about
        // 46 degrees, to either side.
        const double mx = cx + std::cos(a) * r * 0.6, my = cy + std::sin(a) * r * 0.6;
        st.line(seg(mx, my, mx + std::cos(a + 0.8) * r * 0.28, my + std::sin(a + 0.8) * r * 0.28),
                r * 0.1, k.a);
        st.line(seg(mx, my, mx + std::cos(a - 0.8) * r * 0.28, my + std::sin(a - 0.8) * r * 0.28),
                r * 0.1, k.a);
    }
    // Comes after the arms to cover the point where all six meet.
    st.shape(disc(cx, cy, r * 0.2), k.a);
    st.draw();
}

void seashell(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y + h);
            // The control points lie outside the box, at -0.1w and 1.1w, but the curve stays
            // within it. Halfway along, the left side is at 0.125w.
            cairo_curve_to(c, x - w * 0.1, y + h * 0.6, x + w * 0.1, y, x + w * 0.5, y);
            cairo_curve_to(c, x + w * 0.9, y, x + w * 1.1, y + h * 0.6, x + w * 0.5, y + h);
        },
        k.a);
    // The five ribs fan out from one point near the foot to 0.18w, 0.34w, 0.5w, 0.66w and 0.82w.
    for (int i = -2; i <= 2; ++i) {
        st.innerLine(seg(x + w * 0.5, y + h * 0.95, x + w * (0.5 + i * 0.16), y + h * 0.1),
                     w * 0.035, darker(k.a, 0.18));
    }
    st.draw();
}

void starfish(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h * 0.54, r = std::min(w, h) * 0.5;
    st.shape([=](cairo_t* c) { star(c, cx, cy, r, r * 0.45, 5, 0.1, r * 0.2); }, k.a);
    for (int i = 0; i < 5; ++i) {
        // The 0.1 repeats the turn passed to star() above, so the dots lie along the arms. Change
        // both together.
        const double a = -M_PI / 2 + 0.1 + i * 2 * M_PI / 5;
        st.inner(disc(cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.06),
                 lighter(k.a));
    }
    face(st, cx, cy, r * 0.55);
    st.draw();
}

void coral(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    auto branch = [&](double x0, double y0, double x1, double y1) {
        st.line(seg(x0, y0, x1, y1), w * 0.12, k.a);
    };
    // The stem comes first, and each later branch starts on the stem or at the end of an earlier
    // branch, so the coral stays in one piece.
    branch(x + w * 0.5, y + h, x + w * 0.5, y + h * 0.35);
    branch(x + w * 0.5, y + h * 0.7, x + w * 0.2, y + h * 0.4);
    branch(x + w * 0.2, y + h * 0.4, x + w * 0.12, y + h * 0.1);
    branch(x + w * 0.5, y + h * 0.6, x + w * 0.82, y + h * 0.3);
    branch(x + w * 0.82, y + h * 0.3, x + w * 0.88, y + h * 0.08);
    branch(x + w * 0.5, y + h * 0.35, x + w * 0.45, y + h * 0.08);
    // These are the three branch tips from the calls above, written out again. If a branch end
    // moves, its pair here must move too.
    for (auto p : {std::pair{0.12, 0.1}, std::pair{0.88, 0.08}, std::pair{0.45, 0.08}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.035), lighter(k.a));
    }
    st.draw();
}

void seaweed(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (int i = 0; i < 3; ++i) {
        const double bx = x + w * (0.25 + i * 0.25);
        const double top = y + h * (i == 1 ? 0.02 : 0.25);
        st.line(
            [=](cairo_t* c) {
                cairo_move_to(c, bx, y + h);
                // The control points pull to the left and then to the right, which bends the
                // strand into an S. The middle strand, i == 1, is the tallest and keeps the plain
                // colour.
                cairo_curve_to(c, bx - w * 0.2, y + h * 0.7, bx + w * 0.2, y + h * 0.45,
                               bx - w * 0.05, top);
            },
            w * 0.13, i == 1 ? k.a : darker(k.a, 0.12));
    }
    st.draw();
}

void volcano(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(poly({{x, y + h},
                   {x + w * 0.38, y + h * 0.28},
                   {x + w * 0.62, y + h * 0.28},
                   {x + w, y + h}},
                  w * 0.05),
             hex(0x9a7a66));
    // The lava's outer corners follow the mountain's slopes. At 0.31h the left slope is at about
    // 0.364w and the lava starts at 0.36w, so a change to the cone needs the same change here.
    st.inner(poly({{x + w * 0.36, y + h * 0.31},
                   {x + w * 0.64, y + h * 0.31},
                   {x + w * 0.7, y + h * 0.45},
                   {x + w * 0.58, y + h * 0.42},
                   {x + w * 0.5, y + h * 0.55},
                   {x + w * 0.42, y + h * 0.4},
                   {x + w * 0.3, y + h * 0.46}},
                  w * 0.02),
             palette::kOrange);
    st.shape(
        [=](cairo_t* c) {
            // The fixed seed inside the lambda gives the same smoke on each run, as with the crown
            // in treeRound().
            Rng local(3);
            blob(c, x + w * 0.5, y + h * 0.14, w * 0.22, h * 0.13, 5, 0.15, local);
        },
        hex(0xd6d0dc));
    st.draw();
}

void campfire(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(rrect(x + w * 0.05, y + h * 0.72, w * 0.9, h * 0.16, h * 0.08), palette::kWood);
    st.shape(rrect(x + w * 0.15, y + h * 0.8, w * 0.7, h * 0.16, h * 0.08),
             darker(palette::kWood, 0.1));
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y);
            cairo_curve_to(c, x + w * 0.85, y + h * 0.35, x + w * 0.8, y + h * 0.75, x + w * 0.5,
                           y + h * 0.78);
            cairo_curve_to(c, x + w * 0.2, y + h * 0.75, x + w * 0.15, y + h * 0.4, x + w * 0.38,
                           y + h * 0.2);
            // Starts at a lower tongue at 0.2h, dips to about 0.27h, then climbs to the tip at the
            // top edge. The dip is what splits the flame in two.
            cairo_curve_to(c, x + w * 0.4, y + h * 0.35, x + w * 0.45, y + h * 0.3, x + w * 0.5, y);
        },
        palette::kOrange);
    st.inner(oval(x + w * 0.5, y + h * 0.6, w * 0.14, h * 0.16), palette::kSun);
    st.draw();
}

// Lays three straw lines across the bale and then two bands over them, both running from the
// bale's top edge at 0.1h to the bottom.
void hayBale(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(rrect(x, y + h * 0.1, w, h * 0.9, h * 0.2), hex(0xf2cf6b));
    for (double f : {0.3, 0.55, 0.8}) {
        st.innerLine(seg(x + w * 0.06, y + h * f, x + w * 0.94, y + h * f), h * 0.04,
                     hex(0xd9aa40));
    }
    st.innerLine(seg(x + w * 0.3, y + h * 0.1, x + w * 0.3, y + h), w * 0.04, palette::kCoral);
    st.innerLine(seg(x + w * 0.7, y + h * 0.1, x + w * 0.7, y + h), w * 0.04, palette::kCoral);
    st.draw();
}

void pumpkin(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.45, y, w * 0.1, h * 0.2, 3), palette::kGrassDeep);
    // The middle rib is listed last so that it lies over the side ribs. The test against 0.5 below
    // is exact, because it compares the same literal.
    for (double f : {0.28, 0.72, 0.5}) {
        st.shape(oval(x + w * f, y + h * 0.58, w * 0.26, h * 0.4),
                 f == 0.5 ? lighter(k.a, 0.1) : k.a);
    }
    if (k.variant == 1) {
        face(st, x + w * 0.5, y + h * 0.55, w * 0.5);
    }
    st.draw();
}

// The knobs are placed by w but sized by h, so they stay inside the box only if w is at least
// about 1.83h.
void bone(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(rrect(x + w * 0.15, y + h * 0.35, w * 0.7, h * 0.3, h * 0.15), palette::kCream);
    for (double fx : {0.12, 0.88}) {
        st.shape(disc(x + w * fx, y + h * 0.3, h * 0.22), palette::kCream);
        st.shape(disc(x + w * fx, y + h * 0.7, h * 0.22), palette::kCream);
    }
    st.draw();
}

void eggSpotted(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w / 2, y);
            // Both control points share the same x, so the side is even from top to bottom. At
            // 1.02w they lie outside the box, yet the curve reaches only (0.5 + 3.06 + 3.06 + 0.5)
            // / 8 = 0.89w.
            cairo_curve_to(c, x + w * 1.02, y, x + w * 1.02, y + h, x + w / 2, y + h);
            cairo_curve_to(c, x - w * 0.02, y + h, x - w * 0.02, y, x + w / 2, y);
        },
        k.a);
    for (auto p :
         {std::pair{0.35, 0.3}, std::pair{0.65, 0.45}, std::pair{0.4, 0.7}, std::pair{0.7, 0.75}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.09), k.b);
    }
    st.draw();
}

#undef BOX

}  // namespace assetgen::town
