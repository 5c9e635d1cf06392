// Town painters: buildings, furniture, toys and everyday things.
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_painter_box.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {

namespace {
// Shared by the swing ropes and the barrel hoops, and private to this file through the unnamed
// namespace.
const Rgb kMetal = hex(0xb8c0d0);
}  // namespace

// Puts the roof over the wall: the wall starts at 0.4h and the roof ends at 0.45h, so no gap shows
// under the eaves. Then come the chimney, door and windows. k.a colours the wall, k.b the roof and
// k.c the door.
void house(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.08, y + h * 0.4, w * 0.84, h * 0.6, w * 0.03), k.a);
    st.shape(poly({{x, y + h * 0.45}, {x + w * 0.5, y}, {x + w, y + h * 0.45}}, w * 0.04), k.b);
    // The chimney's foot at 0.28h lies below the roof line, which is at about 0.16h to 0.25h
    // across its width. It therefore seems to grow out of the slope and not float above it.
    st.shape(rrect(x + w * 0.68, y + h * 0.08, w * 0.1, h * 0.2, 2), darker(k.b, 0.2));
    st.inner(rrect(x + w * 0.4, y + h * 0.62, w * 0.2, h * 0.38, w * 0.08), k.c);
    st.inner(disc(x + w * 0.55, y + h * 0.82, w * 0.015), palette::kSun);
    for (double fx : {0.16, 0.67}) {
        st.inner(rrect(x + w * fx, y + h * 0.55, w * 0.17, h * 0.16, 3), palette::kGlass);
        // 0.085 is half the window's width of 0.17, which centres the bar. The two windows mirror
        // each other, at 0.16w to 0.33w and 0.67w to 0.84w.
        st.innerLine(seg(x + w * (fx + 0.085), y + h * 0.55, x + w * (fx + 0.085), y + h * 0.71), 2,
                     palette::kWhite);
    }
    st.inner(disc(x + w * 0.5, y + h * 0.28, w * 0.07), palette::kGlass);
    st.draw();
}

// Builds from back to front: posts, counter, awning, stripes and the round goods. The awning
// covers the tops of the posts, and the goods stand just above the counter, sinking slightly into
// its top edge at 0.62h.
void shopStall(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.06, y + h * 0.2, w * 0.06, h * 0.8, 2), palette::kWood);
    st.shape(rrect(x + w * 0.88, y + h * 0.2, w * 0.06, h * 0.8, 2), palette::kWood);
    st.shape(rrect(x + w * 0.02, y + h * 0.62, w * 0.96, h * 0.22, 4), palette::kWood);
    st.shape(
        poly({{x, y + h * 0.3}, {x + w * 0.08, y}, {x + w * 0.92, y}, {x + w, y + h * 0.3}}, 4),
        k.a);
    for (int i = 0; i < 5; ++i) {
        // Skipping the odd fifths leaves them in k.a, so stripes 0, 2 and 4 alternate with the
        // awning's own colour.
        if (i % 2) continue;
        const double x0 = x + w * i / 5.0, x1 = x + w * (i + 1) / 5.0;
        st.inner(poly({{x0, y + h * 0.3},
                       {x0 + w * 0.08 * (1 - i / 2.5), y + 2},
                       {x1 + w * 0.06 * (1 - i / 2.5), y + 2},
                       {x1, y + h * 0.3}},
                      1),
                 k.b);
    }
    for (int i = 0; i < 5; ++i) {
        st.shape(disc(x + w * (0.16 + i * 0.17), y + h * 0.58, w * 0.065),
                 i % 2 ? k.c : lighter(k.c, 0.2));
    }
    st.draw();
}

// Sets a pointed roof on the wall, overlapping it by 0.03h, then plants the flagpole on the roof's
// tip at 0.08h and hangs the flag from the top of the pole.
void castleTower(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.15, y + h * 0.35, w * 0.7, h * 0.65, 3), k.a);
    st.shape(poly({{x + w * 0.08, y + h * 0.38},
                   {x + w * 0.5, y + h * 0.08},
                   {x + w * 0.92, y + h * 0.38}},
                  4),
             k.b);
    st.line(seg(x + w * 0.5, y + h * 0.08, x + w * 0.5, y), 3, palette::kOutline);
    st.shape(poly({{x + w * 0.5, y}, {x + w * 0.75, y + h * 0.03}, {x + w * 0.5, y + h * 0.07}}, 2),
             k.c);
    st.inner(rrect(x + w * 0.38, y + h * 0.72, w * 0.24, h * 0.28, w * 0.12), palette::kWood);
    st.inner(rrect(x + w * 0.42, y + h * 0.47, w * 0.16, h * 0.14, w * 0.08), palette::kGlass);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            // j moves a mark right by 0.1w and down by 0.12h, so the second row is staggered
            // against the first, as in brickwork. For i = 0 the marks run from 0.2w to 0.3w and
            // then from 0.3w to 0.4w.
            st.innerLine(seg(x + w * (0.2 + i * 0.22 + j * 0.1), y + h * (0.66 + j * 0.12),
                             x + w * (0.3 + i * 0.22 + j * 0.1), y + h * (0.66 + j * 0.12)),
                         2, darker(k.a, 0.15));
        }
    }
    st.draw();
}

void tent(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x, y + h}, {x + w * 0.5, y}, {x + w, y + h}}, w * 0.03), k.a);
    st.inner(poly({{x + w * 0.5, y + h * 0.05}, {x + w * 0.6, y + h}, {x + w * 0.4, y + h}}, 2),
             k.b);
    // The opening lies over the strip drawn just before. It is wider at the foot, 0.16w against
    // 0.1w to each side, and hides the strip from about 0.68h down, so the strip shows only above
    // that.
    st.inner(poly({{x + w * 0.5, y + h * 0.45}, {x + w * 0.66, y + h}, {x + w * 0.34, y + h}}, 2),
             darker(k.a, 0.45));
    st.draw();
}

// Draws the dome, then the entrance in the same ice colour, then the dark opening inside the
// entrance. The three are the same kind of arch at shrinking sizes, all standing on the box's
// bottom edge.
void igloo(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    const Rgb ice = hex(0xeaf6ff);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h);
            // The curve gets only three quarters of the way to its control points. With the ends
            // at h and the controls at 0.05h, the dome's top is at (1 + 0.15 + 0.15 + 1) / 8, or
            // about 0.29h.
            cairo_curve_to(c, x, y + h * 0.05, x + w, y + h * 0.05, x + w, y + h);
            cairo_close_path(c);
        },
        ice);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.62, y + h);
            cairo_curve_to(c, x + w * 0.62, y + h * 0.5, x + w * 0.98, y + h * 0.5, x + w * 0.98,
                           y + h);
            cairo_close_path(c);
        },
        ice);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.7, y + h);
            cairo_curve_to(c, x + w * 0.7, y + h * 0.66, x + w * 0.9, y + h * 0.66, x + w * 0.9,
                           y + h);
            cairo_close_path(c);
        },
        hex(0x5a7ab0));
    for (double f : {0.4, 0.62, 0.82}) {
        // The lines stop at 0.6w, just short of the entrance, which begins at 0.62w.
        st.innerLine(seg(x + w * 0.05, y + h * f, x + w * 0.6, y + h * f), 2, hex(0xb8d4ee));
    }
    st.draw();
}

void lighthouse(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x + w * 0.25, y + h},
                   {x + w * 0.35, y + h * 0.25},
                   {x + w * 0.65, y + h * 0.25},
                   {x + w * 0.75, y + h}},
                  4),
             palette::kWhite);
    for (double f : {0.38, 0.62, 0.86}) {
        // t tells how far down the tower the band starts, from 0 at 0.25h to 1 at the foot. The
        // tower's half-width grows from 0.15w to 0.25w over that stretch, so the band widens with
        // it. For f = 0.38, t is about 0.173, half0 about 0.167w and half1 about 0.177w.
        const double t = (f - 0.25) / 0.75;
        const double half0 = w * (0.15 + 0.1 * t), half1 = w * (0.15 + 0.1 * (t + 0.1));
        st.inner(poly({{x + w / 2 - half0, y + h * f},
                       {x + w / 2 + half0, y + h * f},
                       {x + w / 2 + half1, y + h * (f + 0.09)},
                       {x + w / 2 - half1, y + h * (f + 0.09)}},
                      1),
                 k.a);
    }
    // The dark platform spans 0.2h to 0.26h and so hides the tower's top edge at 0.25h. The lamp
    // then stands on it, and the roof closes the lamp's top.
    st.shape(rrect(x + w * 0.3, y + h * 0.2, w * 0.4, h * 0.06, 2), palette::kOutline);
    st.shape(rrect(x + w * 0.36, y + h * 0.08, w * 0.28, h * 0.13, 3), palette::kSun);
    st.shape(
        poly({{x + w * 0.32, y + h * 0.09}, {x + w * 0.5, y}, {x + w * 0.68, y + h * 0.09}}, 3),
        k.a);
    st.draw();
}

// Draws the tower, cap and door, then the sails over them, and last the hub that covers the sails'
// inner ends. k.a colours the tower and k.b the sails.
void windmill(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x + w * 0.3, y + h},
                   {x + w * 0.38, y + h * 0.4},
                   {x + w * 0.62, y + h * 0.4},
                   {x + w * 0.7, y + h}},
                  4),
             k.a);
    st.shape(poly({{x + w * 0.34, y + h * 0.42},
                   {x + w * 0.5, y + h * 0.28},
                   {x + w * 0.66, y + h * 0.42}},
                  3),
             palette::kCoral);
    st.inner(rrect(x + w * 0.44, y + h * 0.82, w * 0.12, h * 0.18, w * 0.06), palette::kWood);
    // r is held to both box sides, and the sails turn about a point at 0.36h. At 45 degrees a sail
    // reaches at most about 0.83r up or sideways, so it stays inside the box.
    const double cx = x + w * 0.5, cy = y + h * 0.36, r = std::min(w * 0.5, h * 0.34);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        // (ca, sa) points along the arm and (-sa, ca) to its side. Two corners lie on the arm at
        // 0.15r and r, and the other two are pushed sideways by 0.1r and 0.18r. The sail thus
        // widens outwards and lies on one side of its arm only.
        st.shape(poly({{cx + ca * r * 0.15 - sa * r * 0.1, cy + sa * r * 0.15 + ca * r * 0.1},
                       {cx + ca * r - sa * r * 0.18, cy + sa * r + ca * r * 0.18},
                       {cx + ca * r, cy + sa * r},
                       {cx + ca * r * 0.15, cy + sa * r * 0.15}},
                      2),
                 k.b);
    }
    st.shape(disc(cx, cy, r * 0.1), palette::kWood);
    st.draw();
}

// The legs come first so that the seat, from 0.5h to 0.64h, covers their tops at 0.55h. The two
// back slats sit above it with a gap between them.
void bench(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.08, y + h * 0.55, w * 0.06, h * 0.45, 2), palette::kOutline);
    st.shape(rrect(x + w * 0.86, y + h * 0.55, w * 0.06, h * 0.45, 2), palette::kOutline);
    for (double f : {0.05, 0.26}) st.shape(rrect(x, y + h * f, w, h * 0.16, h * 0.06), k.a);
    st.shape(rrect(x, y + h * 0.5, w, h * 0.14, h * 0.06), darker(k.a, 0.1));
    st.draw();
}

// A side view: one post runs the full height as back leg and back support, and the other starts at
// 0.55h as the front leg. The seat comes last to cover the places where the posts and the backrest
// meet it.
void chair(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.12, y, w * 0.12, h, 3), k.a);
    st.shape(rrect(x + w * 0.76, y + h * 0.55, w * 0.12, h * 0.45, 3), k.a);
    st.shape(rrect(x + w * 0.12, y + h * 0.05, w * 0.3, h * 0.45, 4), k.a);
    st.shape(rrect(x + w * 0.05, y + h * 0.5, w * 0.9, h * 0.12, 4), k.b);
    st.draw();
}

void tableCloth(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.12, y + h * 0.4, w * 0.08, h * 0.6, 2), palette::kWood);
    st.shape(rrect(x + w * 0.8, y + h * 0.4, w * 0.08, h * 0.6, 2), palette::kWood);
    st.shape(poly({{x + w * 0.05, y + h * 0.3},
                   {x + w * 0.95, y + h * 0.3},
                   {x + w, y + h * 0.6},
                   {x, y + h * 0.6}},
                  4),
             k.a);
    // The cloth's top edge is 0.9w wide, or six columns of 0.15w. Stepping by two fills columns 0,
    // 2 and 4, starting at 0.05w, 0.35w and 0.65w, and leaves gaps of the same width.
    for (int i = 0; i < 6; i += 2) {
        st.inner(rrect(x + w * (0.05 + i * 0.15), y + h * 0.32, w * 0.15, h * 0.27, 0), k.b, 0.9);
    }
    // The cup's foot is at 0.3h, the cloth's top edge, so it stands on the table. The oval that
    // follows shows what is in it.
    st.shape(rrect(x + w * 0.42, y + h * 0.1, w * 0.16, h * 0.2, 4), palette::kWhite);
    st.inner(oval(x + w * 0.5, y + h * 0.12, w * 0.07, h * 0.03), palette::kCoral);
    st.draw();
}

// Places the lamp head over the pole's top, which it overlaps by 0.01h, and closes it with a
// pointed cap. The pole and the foot overlap in the same way near the ground, so the parts stay
// connected at any box size.
void lampPost(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.42, y + h * 0.25, w * 0.16, h * 0.72, 3), k.a);
    st.shape(rrect(x + w * 0.25, y + h * 0.92, w * 0.5, h * 0.08, 3), k.a);
    st.shape(rrect(x + w * 0.2, y + h * 0.06, w * 0.6, h * 0.2, w * 0.1), k.b);
    st.shape(
        poly({{x + w * 0.12, y + h * 0.08}, {x + w * 0.5, y}, {x + w * 0.88, y + h * 0.08}}, 3),
        k.a);
    st.inner(oval(x + w * 0.4, y + h * 0.13, w * 0.08, h * 0.04), palette::kWhite);
    st.draw();
}

void sofa(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.1, y, w * 0.8, h * 0.6, h * 0.15), k.a);
    st.shape(rrect(x, y + h * 0.35, w * 0.18, h * 0.5, h * 0.09), k.a);
    st.shape(rrect(x + w * 0.82, y + h * 0.35, w * 0.18, h * 0.5, h * 0.09), k.a);
    // The seat cushion is laid after the arms and overlaps them by 0.03w on each side. Seat and
    // arms both end at 0.85h, which is where the two feet begin.
    st.shape(rrect(x + w * 0.15, y + h * 0.5, w * 0.7, h * 0.35, h * 0.1), k.b);
    st.innerLine(seg(x + w * 0.5, y + h * 0.52, x + w * 0.5, y + h * 0.83), 2, darker(k.b, 0.2));
    st.shape(rrect(x + w * 0.1, y + h * 0.85, w * 0.06, h * 0.15, 2), palette::kWood);
    st.shape(rrect(x + w * 0.84, y + h * 0.85, w * 0.06, h * 0.15, 2), palette::kWood);
    st.draw();
}

// Draws the tall headboard and the lower footboard first, then a mattress that reaches 0.04w into
// both, so the bed has no gaps at its ends.
void bed(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y, w * 0.1, h, 4), palette::kWood);
    st.shape(rrect(x + w * 0.9, y + h * 0.35, w * 0.1, h * 0.65, 4), palette::kWood);
    st.shape(rrect(x + w * 0.06, y + h * 0.45, w * 0.88, h * 0.35, 6), palette::kWhite);
    st.shape(rrect(x + w * 0.1, y + h * 0.3, w * 0.25, h * 0.22, h * 0.1), k.b);
    // The blanket comes after the pillow and starts at 0.32w, before the pillow ends at 0.35w, so
    // it seems to be pulled up over the pillow's edge.
    st.shape(rrect(x + w * 0.32, y + h * 0.38, w * 0.62, h * 0.34, 8), k.a);
    st.draw();
}

// Cuts three dark compartments into the case and fills each with six books. Heights and colours
// come from the loop indices and not from a random generator, so the shelf looks the same on each
// call.
void bookshelf(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y, w, h, 4), k.a);
    const Rgb covers[] = {palette::kCoral, palette::kSky, palette::kSun, palette::kGrass,
                          palette::kGrape};
    for (int row = 0; row < 3; ++row) {
        const double top = y + h * (0.06 + row * 0.31), bot = top + h * 0.26;
        st.inner(rrect(x + w * 0.06, top, w * 0.88, h * 0.26, 2), darker(k.a, 0.3));
        for (int i = 0; i < 6; ++i) {
            // The remainder runs from 0 to 4, which gives heights of 70% to 90% of the compartment
            // and leaves space above the books. In the first row the factors are 0.7, 0.8, 0.9,
            // 0.75, 0.85 and 0.7.
            const double bh = (bot - top) * (0.7 + 0.05 * ((i * 7 + row * 3) % 5));
            // The top is found by subtracting the height from bot, so books of different heights
            // share one shelf line.
            st.inner(rrect(x + w * (0.09 + i * 0.14), bot - bh, w * 0.11, bh, 2),
                     covers[(i + row) % 5]);
        }
    }
    st.draw();
}

void blackboard(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y, w, h * 0.85, 6), k.a);
    st.inner(rrect(x + w * 0.05, y + h * 0.06, w * 0.9, h * 0.7, 3), hex(0x3f7a5a));
    // One path holds the chalk marks for a 1, a plus sign and a 2. Each cairo_move_to lifts the
    // chalk, because without it the separate strokes would be joined by lines.
    st.innerLine(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.15, y + h * 0.3);
            cairo_line_to(c, x + w * 0.25, y + h * 0.2);
            cairo_line_to(c, x + w * 0.25, y + h * 0.45);
            cairo_move_to(c, x + w * 0.35, y + h * 0.32);
            cairo_line_to(c, x + w * 0.45, y + h * 0.32);
            cairo_move_to(c, x + w * 0.4, y + h * 0.27);
            cairo_line_to(c, x + w * 0.4, y + h * 0.37);
            cairo_move_to(c, x + w * 0.55, y + h * 0.22);
            cairo_curve_to(c, x + w * 0.7, y + h * 0.18, x + w * 0.7, y + h * 0.3, x + w * 0.55,
                           y + h * 0.45);
            cairo_line_to(c, x + w * 0.7, y + h * 0.45);
        },
        3, palette::kWhite, 0.9);
    st.shape(rrect(x + w * 0.1, y + h * 0.85, w * 0.06, h * 0.15, 2), k.a);
    st.shape(rrect(x + w * 0.84, y + h * 0.85, w * 0.06, h * 0.15, 2), k.a);
    st.draw();
}

void slide(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w * 0.12, y + h, x + w * 0.22, y + h * 0.1), w * 0.05, k.b);
    st.line(seg(x + w * 0.32, y + h, x + w * 0.36, y + h * 0.1), w * 0.05, k.b);
    for (int i = 1; i < 5; ++i) {
        // Rungs lie at 0.28h, 0.46h, 0.64h and 0.82h. Their ends follow the slant of the rails
        // closely: at 0.28h the left end is at 0.192w while the rail is at 0.2w, which is within
        // the rail's width of 0.05w.
        const double f = 0.1 + i * 0.18;
        st.line(seg(x + w * (0.22 - 0.1 * f), y + h * f, x + w * (0.36 - 0.04 * f), y + h * f),
                w * 0.03, k.b);
    }
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.3, y + h * 0.08);
            cairo_curve_to(c, x + w * 0.6, y + h * 0.1, x + w * 0.65, y + h * 0.85, x + w,
                           y + h * 0.85);
            cairo_line_to(c, x + w, y + h);
            // Returns along the underside to a point 0.14h below the start, which gives the chute
            // its thickness. The closing line forms its top end.
            cairo_curve_to(c, x + w * 0.55, y + h, x + w * 0.5, y + h * 0.3, x + w * 0.3,
                           y + h * 0.22);
            cairo_close_path(c);
        },
        k.a);
    st.draw();
}

void swingSet(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w * 0.05, y + h, x + w * 0.2, y + h * 0.05), w * 0.05, k.a);
    st.line(seg(x + w * 0.95, y + h, x + w * 0.8, y + h * 0.05), w * 0.05, k.a);
    st.line(seg(x + w * 0.12, y + h * 0.06, x + w * 0.88, y + h * 0.06), w * 0.05, k.a);
    // The two swings hang at equal distances from the middle. Their seats span 0.28w to 0.48w and
    // 0.52w to 0.72w, so they don't touch.
    for (double cx : {0.38, 0.62}) {
        st.line(seg(x + w * (cx - 0.07), y + h * 0.08, x + w * (cx - 0.07), y + h * 0.72), 2.5,
                kMetal);
        st.line(seg(x + w * (cx + 0.07), y + h * 0.08, x + w * (cx + 0.07), y + h * 0.72), 2.5,
                kMetal);
        // The seat comes after its ropes and covers their lower ends, which run to 0.72h while the
        // seat starts at 0.7h. It is wider than the ropes' spacing, 0.2w against 0.14w.
        st.shape(rrect(x + w * (cx - 0.1), y + h * 0.7, w * 0.2, h * 0.06, 3), k.b);
    }
    st.draw();
}

// Builds upwards from the basin: rim, water, column, upper dish, then the jets. k.a colours the
// stone parts and k.b the water.
void fountain(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(oval(x + w / 2, y + h * 0.82, w * 0.5, h * 0.16), k.a);
    st.inner(oval(x + w / 2, y + h * 0.78, w * 0.42, h * 0.09), k.b);
    st.shape(rrect(x + w * 0.44, y + h * 0.35, w * 0.12, h * 0.45, 3), k.a);
    st.shape(oval(x + w / 2, y + h * 0.38, w * 0.24, h * 0.07), k.a);
    // side mirrors the jet about the middle line. Both jets leave the same point at 0.12h and come
    // down at 0.16w and 0.84w, ending at 0.68h, close to the far edge of the water in the basin.
    for (double side : {-1.0, 1.0}) {
        st.line(
            [=](cairo_t* c) {
                cairo_move_to(c, x + w / 2, y + h * 0.12);
                cairo_curve_to(c, x + w * (0.5 + side * 0.2), y, x + w * (0.5 + side * 0.32),
                               y + h * 0.2, x + w * (0.5 + side * 0.34), y + h * 0.68);
            },
            w * 0.04, k.b);
    }
    // The upright jet comes last because it covers the common start of the two side jets.
    st.shape(rrect(x + w * 0.46, y + h * 0.08, w * 0.08, h * 0.3, 3), k.b);
    st.draw();
}

void mailbox(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.42, y + h * 0.45, w * 0.16, h * 0.55, 2), palette::kWood);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.05, y + h * 0.5);
            cairo_line_to(c, x + w * 0.05, y + h * 0.25);
            // With ends at 0.25h and controls on the box's top edge, the arch peaks at 0.5 / 8, or
            // about 0.06h. The small flag beside it starts at 0.08h.
            cairo_curve_to(c, x + w * 0.05, y, x + w * 0.95, y, x + w * 0.95, y + h * 0.25);
            cairo_line_to(c, x + w * 0.95, y + h * 0.5);
            cairo_close_path(c);
        },
        k.a);
    st.line(seg(x + w * 0.75, y + h * 0.35, x + w * 0.75, y + h * 0.12), 3, palette::kOutline);
    st.shape(rrect(x + w * 0.75, y + h * 0.08, w * 0.18, h * 0.1, 2), palette::kSun);
    st.innerLine(seg(x + w * 0.2, y + h * 0.3, x + w * 0.55, y + h * 0.3), 3, darker(k.a, 0.3));
    st.draw();
}

// The lid is laid over the can's upper edge, since it ends at 0.24h and the can starts at 0.2h.
// The knob then overlaps the lid by 0.02h.
void trashBin(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x + w * 0.1, y + h * 0.2},
                   {x + w * 0.9, y + h * 0.2},
                   {x + w * 0.8, y + h},
                   {x + w * 0.2, y + h}},
                  4),
             k.a);
    st.shape(rrect(x, y + h * 0.1, w, h * 0.14, 4), darker(k.a, 0.15));
    st.shape(rrect(x + w * 0.38, y, w * 0.24, h * 0.12, 3), darker(k.a, 0.15));
    // The can narrows to 0.2w to 0.8w at the foot, and grooves between 0.35w and 0.65w stay inside
    // it all the way down.
    for (double f : {0.35, 0.5, 0.65}) {
        st.innerLine(seg(x + w * f, y + h * 0.32, x + w * f, y + h * 0.9), 3, darker(k.a, 0.2));
    }
    st.draw();
}

// Puts two rails across the whole width and the pickets in front of them. Picket size follows h
// alone, so a longer fence gets more pickets and not wider ones.
void fence(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y + h * 0.3, w, h * 0.14, 3), darker(k.a, 0.1));
    st.shape(rrect(x, y + h * 0.65, w, h * 0.14, 3), darker(k.a, 0.1));
    // One picket for each 0.35h of width, rounded down. With w = 400 and h = 100 that is 400 / 35,
    // so 11. The lower limit of 3 also keeps n - 1 from being zero in the spacing below. h must be
    // above zero.
    const int n = std::max(3, int(w / (h * 0.35)));
    for (int i = 0; i < n; ++i) {
        // A picket is 0.2h wide, so that much is taken off w and the last one ends exactly at the
        // right edge. With w = 400, h = 100 and n = 11, the pickets start 38 apart, from 0 to 380.
        const double px = x + (w - h * 0.2) * i / (n - 1);
        st.shape(poly({{px, y + h * 0.15},
                       {px + h * 0.1, y},
                       {px + h * 0.2, y + h * 0.15},
                       {px + h * 0.2, y + h},
                       {px, y + h}},
                      2),
                 k.a);
    }
    st.draw();
}

// Hangs two arrow boards on the post, the upper one pointing right and the lower one left. The
// post is drawn first so that both boards lie in front of it.
void signPost(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.44, y + h * 0.1, w * 0.12, h * 0.9, 3), palette::kWood);
    st.shape(poly({{x, y + h * 0.1},
                   {x + w * 0.82, y + h * 0.1},
                   {x + w, y + h * 0.25},
                   {x + w * 0.82, y + h * 0.4},
                   {x, y + h * 0.4}},
                  4),
             k.a);
    st.shape(poly({{x + w * 0.18, y + h * 0.48},
                   {x + w, y + h * 0.48},
                   {x + w, y + h * 0.72},
                   {x + w * 0.18, y + h * 0.72},
                   {x, y + h * 0.6}},
                  4),
             lighter(k.a, 0.2));
    // 0.25 and 0.6 are the middles of the two boards, which span 0.1h to 0.4h and 0.48h to 0.72h.
    // Moving a board means changing its number here.
    for (double f : {0.25, 0.6}) {
        st.innerLine(seg(x + w * 0.2, y + h * f, x + w * 0.7, y + h * f), 3, darker(k.a, 0.35));
    }
    st.draw();
}

void beachUmbrella(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w * 0.5, y + h * 0.2, x + w * 0.55, y + h), w * 0.04, palette::kWood);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.42);
            cairo_curve_to(c, x + w * 0.05, y, x + w * 0.95, y, x + w, y + h * 0.42);
            // The top curve ends at the right edge, so the scallops are added from right to left.
            // Each starts where the one before ended, a fifth of the width further right, and the
            // last lands on the starting point at x. Their middles rise to 0.36h.
            for (int i = 4; i >= 0; --i) {
                const double px = x + w * i / 5.0;
                cairo_curve_to(c, px + w * 0.15, y + h * 0.34, px + w * 0.05, y + h * 0.34, px,
                               y + h * 0.42);
            }
            cairo_close_path(c);
        },
        k.a);
    // The stripes fill the second and fourth fifths, so their lower corners meet the points
    // between scallops. They narrow to a single point near the top like the panels of a real
    // umbrella.
    for (int i = 1; i < 5; i += 2) {
        const double px = x + w * i / 5.0;
        st.inner(
            poly({{px, y + h * 0.4}, {x + w * 0.5, y + h * 0.06}, {px + w * 0.2, y + h * 0.4}}, 2),
            k.b);
    }
    st.draw();
}

// Every part of the building uses the same sand colour, with darker shades for the gate and
// windows, and k.a colours only the flag. The towers reach below 0.55h, where the wall starts, so
// they join it.
void sandcastle(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const Rgb sand = palette::kSand;
    st.shape(rrect(x, y + h * 0.55, w, h * 0.45, 4), sand);
    st.shape(rrect(x + w * 0.05, y + h * 0.3, w * 0.25, h * 0.35, 3), sand);
    st.shape(rrect(x + w * 0.7, y + h * 0.3, w * 0.25, h * 0.35, 3), sand);
    st.shape(rrect(x + w * 0.35, y + h * 0.18, w * 0.3, h * 0.45, 3), sand);
    st.line(seg(x + w * 0.5, y + h * 0.18, x + w * 0.5, y), 2.5, palette::kOutline);
    st.shape(poly({{x + w * 0.5, y}, {x + w * 0.68, y + h * 0.05}, {x + w * 0.5, y + h * 0.1}}, 2),
             k.a);
    st.inner(rrect(x + w * 0.43, y + h * 0.72, w * 0.14, h * 0.28, w * 0.07), darker(sand, 0.3));
    for (double f : {0.12, 0.77, 0.42}) {
        st.inner(disc(x + w * (f + 0.06), y + h * 0.4, w * 0.025), darker(sand, 0.2));
    }
    st.draw();
}

void bucket(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w * 0.75, y + h * 0.05, x + w * 0.95, y + h * 0.7), w * 0.06, k.b);
    st.shape(oval(x + w * 0.75, y + h * 0.05, w * 0.1, h * 0.08), k.b);
    // From pi to 2 pi the arc runs over the top, forming the raised handle. Its ends lie on the
    // rim line at 0.35h, at 0.12w and 0.72w, and the bucket drawn next spans 0.05w to 0.8w there,
    // so they meet its rim.
    st.line([=](cairo_t* c) { cairo_arc(c, x + w * 0.42, y + h * 0.35, w * 0.3, M_PI, 2 * M_PI); },
            3, palette::kOutline);
    st.shape(poly({{x + w * 0.05, y + h * 0.35},
                   {x + w * 0.8, y + h * 0.35},
                   {x + w * 0.7, y + h},
                   {x + w * 0.15, y + h}},
                  4),
             k.a);
    st.inner(rrect(x + w * 0.08, y + h * 0.38, w * 0.69, h * 0.1, 2), lighter(k.a, 0.3));
    st.draw();
}

void lifebuoy(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.5;
    st.shape(
        [=](cairo_t* c) {
            cairo_arc(c, cx, cy, r, 0, 2 * M_PI);
            // Starts the inner circle as a separate piece. Without this call cairo would add a
            // line from the end of the outer circle to the start of the inner one.
            cairo_new_sub_path(c);
            cairo_arc(c, cx, cy, r * 0.5, 0, 2 * M_PI);
        },
        palette::kWhite);
    for (int i = 0; i < 4; ++i) {
        // The four bands are centred on the diagonals and are 0.7 radians wide, about 40 degrees.
        // That leaves about 50 degrees of white between neighbours.
        const double a = i * M_PI / 2 + M_PI / 4;
        st.inner(
            [=](cairo_t* c) {
                cairo_arc(c, cx, cy, r * 0.98, a - 0.35, a + 0.35);
                // Runs back along the inner radius so that the path encloses a piece of the ring.
                // The radii 0.98r and 0.52r leave a thin white margin at both edges.
                cairo_arc_negative(c, cx, cy, r * 0.52, a + 0.35, a - 0.35);
                cairo_close_path(c);
            },
            k.a);
    }
    st.draw();
}

void anchor(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line([=](cairo_t* c) { cairo_arc(c, x + w / 2, y + h * 0.12, w * 0.1, 0, 2 * M_PI); },
            w * 0.06, k.a);
    st.line(seg(x + w / 2, y + h * 0.22, x + w / 2, y + h * 0.92), w * 0.1, k.a);
    st.line(seg(x + w * 0.25, y + h * 0.32, x + w * 0.75, y + h * 0.32), w * 0.08, k.a);
    st.line(
        [=](cairo_t* c) {
            // Going down from 171 to 9 degrees in the negative direction passes through 90, which
            // is the bottom, so the arc forms the upturned arms. cairo_arc with these angles would
            // take the way over the top.
            cairo_arc_negative(c, x + w / 2, y + h * 0.55, w * 0.4, M_PI * 0.95, M_PI * 0.05);
        },
        w * 0.1, k.a);
    st.draw();
}

// Uses fixed wood and gold colours, so the Look stays unnamed. The lid overlaps the body by 0.03h,
// and the coins come last so that they lie over the lid.
void treasureChest(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(rrect(x, y + h * 0.42, w, h * 0.58, 5), palette::kWood);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.45);
            cairo_curve_to(c, x, y, x + w, y, x + w, y + h * 0.45);
            cairo_close_path(c);
        },
        darker(palette::kWood, 0.1));
    st.inner(rrect(x + w * 0.12, y + h * 0.42, w * 0.08, h * 0.58, 0), palette::kSun);
    st.inner(rrect(x + w * 0.8, y + h * 0.42, w * 0.08, h * 0.58, 0), palette::kSun);
    // The lock spans 0.38h to 0.58h, across the seam between the lid and the body, and is laid
    // after both so that it seems to hold them together.
    st.shape(rrect(x + w * 0.42, y + h * 0.38, w * 0.16, h * 0.2, 3), palette::kSun);
    for (double f : {0.3, 0.5, 0.7})
        st.shape(disc(x + w * f, y + h * 0.12, w * 0.05), palette::kSun);
    st.draw();
}

// The outline lists the three points and two dips from left to right and then the narrower foot.
// The middle point reaches the top edge while the outer ones stop at 0.2h. The band and the jewels
// lie in the solid part below the dips at 0.5h.
void crown(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x, y + h * 0.2},
                   {x + w * 0.28, y + h * 0.5},
                   {x + w * 0.5, y},
                   {x + w * 0.72, y + h * 0.5},
                   {x + w, y + h * 0.2},
                   {x + w * 0.9, y + h},
                   {x + w * 0.1, y + h}},
                  w * 0.04),
             k.a);
    st.inner(rrect(x + w * 0.1, y + h * 0.75, w * 0.8, h * 0.1, 2), darker(k.a, 0.15));
    for (double f : {0.3, 0.5, 0.7}) st.inner(disc(x + w * f, y + h * 0.65, w * 0.06), k.b);
    st.draw();
}

void shield(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.1);
            cairo_line_to(c, x + w * 0.5, y);
            cairo_line_to(c, x + w, y + h * 0.1);
            cairo_curve_to(c, x + w, y + h * 0.6, x + w * 0.7, y + h * 0.85, x + w * 0.5, y + h);
            // Mirrors the previous curve and ends at the starting point, so the outline is closed
            // without a cairo_close_path.
            cairo_curve_to(c, x + w * 0.3, y + h * 0.85, x, y + h * 0.6, x, y + h * 0.1);
        },
        k.a);
    st.inner(rrect(x + w * 0.42, y + h * 0.05, w * 0.16, h * 0.85, 2), k.b);
    st.inner(rrect(x + w * 0.05, y + h * 0.32, w * 0.9, h * 0.14, 2), k.b);
    st.draw();
}

// Sets a waving cloth against the pole and marks it with a star. The cloth begins at 0.13w, close
// to the pole's right edge at 0.135w, so the two touch.
void flagBanner(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w * 0.1, y + h * 0.05, x + w * 0.1, y + h), w * 0.07, k.b);
    st.shape(disc(x + w * 0.1, y + h * 0.04, w * 0.06), palette::kSun);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.13, y + h * 0.08);
            cairo_curve_to(c, x + w * 0.5, y, x + w * 0.6, y + h * 0.2, x + w, y + h * 0.1);
            cairo_line_to(c, x + w * 0.9, y + h * 0.3);
            cairo_line_to(c, x + w, y + h * 0.5);
            // These heights are those of the upper edge plus 0.4h, taken in reverse, so both edges
            // wave alike and the cloth keeps an even height. The point at 0.9w before it cuts the
            // notch in the free end.
            cairo_curve_to(c, x + w * 0.6, y + h * 0.6, x + w * 0.5, y + h * 0.4, x + w * 0.13,
                           y + h * 0.48);
            cairo_close_path(c);
        },
        k.a);
    st.inner([=](cairo_t* c) { star(c, x + w * 0.5, y + h * 0.28, w * 0.1, w * 0.05, 5, 0, 1); },
             palette::kWhite);
    st.draw();
}

void giftBox(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.05, y + h * 0.38, w * 0.9, h * 0.62, 4), k.a);
    st.shape(rrect(x, y + h * 0.26, w, h * 0.16, 4), darker(k.a, 0.08));
    st.inner(rrect(x + w * 0.43, y + h * 0.26, w * 0.14, h * 0.74, 0), k.b);
    for (double side : {-1.0, 1.0}) {
        // Each loop is centred 0.16w from the middle and is 0.16w in half-width, so the two just
        // meet at the middle line. The disc that follows forms the knot over that point.
        st.shape(oval(x + w * (0.5 + side * 0.16), y + h * 0.15, w * 0.16, h * 0.1), k.b);
    }
    st.shape(disc(x + w * 0.5, y + h * 0.22, w * 0.06), k.b);
    st.draw();
}

void balloonBunch(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const Rgb colours[] = {k.a, k.b, k.c};
    const double pos[][2] = {{0.3, 0.22}, {0.7, 0.24}, {0.5, 0.36}};
    // The strings get a loop of their own so that all of them lie behind all the balloons. In a
    // single loop, a later string could cross an earlier balloon.
    for (int i = 0; i < 3; ++i) {
        // 0.2 is the balloon's half-height, so the string starts at its lowest point. All three
        // strings end together at the middle of the bottom edge.
        st.line(seg(x + w * pos[i][0], y + h * (pos[i][1] + 0.2), x + w * 0.5, y + h), 2,
                palette::kOutline);
    }
    for (int i = 0; i < 3; ++i) {
        st.shape(oval(x + w * pos[i][0], y + h * pos[i][1], w * 0.22, h * 0.2), colours[i]);
        st.inner(oval(x + w * (pos[i][0] - 0.07), y + h * (pos[i][1] - 0.07), w * 0.05, h * 0.04),
                 palette::kWhite, 0.7);
    }
    st.draw();
}

// Draws the tail line, then its bows, then the diamond, whose lower corner at 0.62h meets the
// start of the tail.
void kite(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y + h * 0.62);
            cairo_curve_to(c, x + w * 0.3, y + h * 0.75, x + w * 0.7, y + h * 0.85, x + w * 0.45,
                           y + h);
        },
        2.5, palette::kOutline);
    for (int i = 0; i < 3; ++i) {
        // The bows alternate sides to follow the tail's bends: tx is 0.41w, 0.53w and 0.41w, while
        // ty steps down from 0.72h to 0.9h.
        const double ty = y + h * (0.72 + i * 0.09), tx = x + w * (0.45 + (i % 2 ? 0.08 : -0.04));
        // The corners are listed crosswise, so the outline crosses itself in the middle and makes
        // a bow. Listed in order round the edge, they would give a plain rectangle.
        st.shape(poly({{tx - w * 0.06, ty - h * 0.03},
                       {tx + w * 0.06, ty + h * 0.03},
                       {tx + w * 0.06, ty - h * 0.03},
                       {tx - w * 0.06, ty + h * 0.03}},
                      1),
                 i % 2 ? k.a : k.b);
    }
    st.shape(poly({{x + w * 0.5, y},
                   {x + w * 0.95, y + h * 0.28},
                   {x + w * 0.5, y + h * 0.62},
                   {x + w * 0.05, y + h * 0.28}},
                  4),
             k.a);
    // Fills the upper right quarter, and the next call fills the lower left one. The other two
    // keep k.a. The outer corners are drawn in by 0.02 so that a thin border in k.a remains.
    st.inner(poly({{x + w * 0.5, y + h * 0.02},
                   {x + w * 0.93, y + h * 0.28},
                   {x + w * 0.5, y + h * 0.28}},
                  1),
             k.b);
    st.inner(
        poly(
            {{x + w * 0.5, y + h * 0.6}, {x + w * 0.07, y + h * 0.28}, {x + w * 0.5, y + h * 0.28}},
            1),
        k.b);
    st.draw();
}

void ball(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
    st.shape(disc(cx, cy, r), palette::kWhite);
    const Rgb colours[] = {k.a, k.b, k.c};
    for (int i = 0; i < 3; ++i) {
        // Places the wedges 120 degrees apart, with the first pointing up. Each is 0.9 radians
        // wide, about 52 degrees, so the white gaps between them are wider, about 68 degrees.
        const double a = i * 2 * M_PI / 3 - M_PI / 2;
        st.inner(
            [=](cairo_t* c) {
                cairo_move_to(c, cx, cy);
                // After the cairo_move_to, cairo draws a line from the centre to the start of the
                // arc by itself, so only the second straight side needs the cairo_close_path. The
                // radius of 0.97r keeps the colour just inside the rim.
                cairo_arc(c, cx, cy, r * 0.97, a - 0.45, a + 0.45);
                cairo_close_path(c);
            },
            colours[i]);
    }
    st.inner(disc(cx, cy, r * 0.16), palette::kWhite);
    st.inner(oval(cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.12), palette::kWhite, 0.7);
    st.draw();
}

void backpack(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // The handle comes before the bag, which starts at 0.15h. The arc's ends at 0.18h are
    // therefore hidden behind the bag and only the loop shows.
    st.line([=](cairo_t* c) { cairo_arc(c, x + w / 2, y + h * 0.18, w * 0.2, M_PI, 2 * M_PI); },
            w * 0.07, darker(k.a, 0.2));
    st.shape(rrect(x + w * 0.05, y + h * 0.15, w * 0.9, h * 0.85, w * 0.25), k.a);
    st.shape(rrect(x + w * 0.2, y + h * 0.55, w * 0.6, h * 0.35, w * 0.1), k.b);
    st.innerLine(seg(x + w * 0.25, y + h * 0.66, x + w * 0.75, y + h * 0.66), 2.5,
                 palette::kOutline);
    st.draw();
}

void bookStack(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const Rgb covers[] = {k.a, k.b, k.c};
    for (int i = 0; i < 3; ++i) {
        // The books are stacked from the bottom up: tops at 0.68h, 0.38h and 0.08h with a height
        // of 0.3h, so they touch exactly. The middle one is moved right by 0.08w against the
        // others, which makes the stack uneven but keeps it inside the box, with its right edge at
        // 0.99w.
        const double top = y + h * (0.68 - i * 0.3), off = (i % 2 ? 0.06 : -0.02);
        st.shape(rrect(x + w * (0.05 + off), top, w * 0.88, h * 0.3, 4), covers[i]);
        st.inner(rrect(x + w * (0.75 + off), top + h * 0.05, w * 0.15, h * 0.2, 2),
                 palette::kCream);
    }
    st.draw();
}

void trophy(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (double side : {-1.0, 1.0}) {
        st.line(
            [=](cairo_t* c) {
                // Each handle is a full circle centred at 0.18w or 0.82w. The cup follows and
                // covers the inner half at its upper end, where its sides are at 0.2w and 0.8w, so
                // only the outer half stands out as a handle.
                cairo_arc(c, x + w * (0.5 + side * 0.32), y + h * 0.25, w * 0.14, 0, 2 * M_PI);
            },
            w * 0.06, k.a);
    }
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.2, y);
            cairo_line_to(c, x + w * 0.8, y);
            cairo_curve_to(c, x + w * 0.8, y + h * 0.45, x + w * 0.6, y + h * 0.55, x + w * 0.5,
                           y + h * 0.55);
            cairo_curve_to(c, x + w * 0.4, y + h * 0.55, x + w * 0.2, y + h * 0.45, x + w * 0.2, y);
        },
        k.a);
    // The stem runs from 0.5h, inside the cup that ends at 0.55h, to the top of the wooden foot at
    // 0.75h.
    st.shape(rrect(x + w * 0.44, y + h * 0.5, w * 0.12, h * 0.25, 2), k.a);
    st.shape(rrect(x + w * 0.25, y + h * 0.75, w * 0.5, h * 0.25, 4), palette::kWood);
    st.inner([=](cairo_t* c) { star(c, x + w / 2, y + h * 0.22, w * 0.12, w * 0.06, 5, 0, 1); },
             palette::kWhite);
    st.draw();
}

// Stacks cap, glass and base with shared edges: the cap ends at 0.24h where the glass begins, and
// the glass ends at 0.84h where the base begins. The handle's ends lie at 0.12h, on the cap's top
// edge. A change to one height needs the same change next to it.
void lantern(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line([=](cairo_t* c) { cairo_arc(c, x + w / 2, y + h * 0.12, w * 0.18, M_PI, 2 * M_PI); }, 3,
            palette::kOutline);
    st.shape(rrect(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.12, 3), k.a);
    st.shape(rrect(x + w * 0.2, y + h * 0.24, w * 0.6, h * 0.6, w * 0.12), k.b);
    st.inner(oval(x + w / 2, y + h * 0.55, w * 0.16, h * 0.18), lighter(k.b, 0.6));
    st.shape(rrect(x + w * 0.15, y + h * 0.84, w * 0.7, h * 0.14, 3), k.a);
    st.draw();
}

void crate(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y, w, h, 4), k.a);
    st.inner(rrect(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, 2), darker(k.a, 0.12));
    // The brace uses the frame's colour over the darker panel. Its ends are at 0.12 and 0.88 of
    // the box, just inside the panel's corners, so it seems to join the frame.
    st.innerLine(seg(x + w * 0.12, y + h * 0.12, x + w * 0.88, y + h * 0.88), w * 0.12, k.a);
    st.draw();
}

void barrel(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.15, y);
            cairo_line_to(c, x + w * 0.85, y);
            // The bulge just reaches the box's edge: halfway along, the side is at (0.85 + 3.15 +
            // 3.15 + 0.85) / 8 = 1.0w. The left side mirrors it and reaches 0. Pushing the control
            // points further out would take the barrel outside its box.
            cairo_curve_to(c, x + w * 1.05, y + h * 0.3, x + w * 1.05, y + h * 0.7, x + w * 0.85,
                           y + h);
            cairo_line_to(c, x + w * 0.15, y + h);
            cairo_curve_to(c, x - w * 0.05, y + h * 0.7, x - w * 0.05, y + h * 0.3, x + w * 0.15,
                           y);
        },
        k.a);
    for (double f : {0.2, 0.8}) st.innerLine(seg(x, y + h * f, x + w, y + h * f), h * 0.07, kMetal);
    for (double f : {0.35, 0.65})
        st.innerLine(seg(x + w * f, y + h * 0.02, x + w * f, y + h * 0.98), 2, darker(k.a, 0.2));
    st.draw();
}

// Spreads three legs from one point at 0.55h and then lays the tilted tube over that point, so the
// joint is hidden. The gold band is a separate slanted piece near the upper end and has to follow
// the tube's tilt if that changes.
void telescope(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w * 0.5, y + h * 0.55, x + w * 0.2, y + h), w * 0.04, palette::kOutline);
    st.line(seg(x + w * 0.5, y + h * 0.55, x + w * 0.8, y + h), w * 0.04, palette::kOutline);
    st.line(seg(x + w * 0.5, y + h * 0.55, x + w * 0.5, y + h), w * 0.04, palette::kOutline);
    st.shape(poly({{x + w * 0.08, y + h * 0.62},
                   {x + w * 0.85, y + h * 0.05},
                   {x + w * 0.95, y + h * 0.2},
                   {x + w * 0.18, y + h * 0.75}},
                  5),
             k.a);
    st.inner(poly({{x + w * 0.7, y + h * 0.16},
                   {x + w * 0.76, y + h * 0.12},
                   {x + w * 0.86, y + h * 0.27},
                   {x + w * 0.8, y + h * 0.31}},
                  1),
             palette::kSun);
    st.draw();
}

// Draws the stand, the rim, the spokes and the cabins, then the hub over the point where the
// spokes and the stand meet. r is held by both box sides, and 0.42w plus half a cabin, 0.06w,
// keeps the sides within the box.
void ferrisWheel(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2, cy = y + h * 0.44, r = std::min(w * 0.42, h * 0.38);
    st.line(seg(cx, cy, x + w * 0.2, y + h), w * 0.04, k.a);
    st.line(seg(cx, cy, x + w * 0.8, y + h), w * 0.04, k.a);
    st.line([=](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, w * 0.03, k.a);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        st.innerLine(seg(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r), 2.5, k.a);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // The cabin is centred on the rim point only sideways, and its top edge is at that point.
        // It therefore hangs straight down wherever it is on the wheel and isn't turned with the
        // angle. Eight cabins is an even number, so the two colours alternate all the way round.
        st.shape(rrect(cx + std::cos(a) * r - w * 0.06, cy + std::sin(a) * r, w * 0.12, w * 0.1,
                       w * 0.03),
                 i % 2 ? k.b : k.c);
    }
    st.shape(disc(cx, cy, w * 0.05), palette::kSun);
    st.draw();
}

// Draws the platform and poles before the roof, which covers the upper ends of the poles: they
// start at 0.35h and the roof's edge is at 0.38h. Only the two outer poles get a figure, and the
// middle one stays empty.
void carousel(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.05, y + h * 0.78, w * 0.9, h * 0.14, 4), k.b);
    for (double f : {0.18, 0.5, 0.82}) {
        st.line(seg(x + w * f, y + h * 0.35, x + w * f, y + h * 0.8), w * 0.025, palette::kSun);
    }
    for (double f : {0.18, 0.82}) {
        st.shape(oval(x + w * f, y + h * 0.6, w * 0.1, h * 0.07), palette::kWhite);
        // The head is moved 0.08w towards the middle, to 0.26w on the left and 0.74w on the right,
        // so the two figures face each other.
        st.shape(disc(x + w * (f + (f < 0.5 ? 0.08 : -0.08)), y + h * 0.53, w * 0.045),
                 palette::kWhite);
    }
    st.shape(
        poly({{x, y + h * 0.38}, {x + w * 0.5, y + h * 0.05}, {x + w, y + h * 0.38}}, w * 0.04),
        k.a);
    for (int i = 0; i < 4; ++i) {
        // The four stripes are 0.12w wide at the edge, start 0.25w apart from 0.02w, and run
        // together to a single point just below the roof's tip.
        st.inner(poly({{x + w * (0.02 + i * 0.25), y + h * 0.37},
                       {x + w * 0.5, y + h * 0.07},
                       {x + w * (0.14 + i * 0.25), y + h * 0.37}},
                      1),
                 k.b);
    }
    st.shape(disc(x + w * 0.5, y + h * 0.04, w * 0.04), palette::kSun);
    st.draw();
}

// Draws the antenna before the head and the arms before the body, so their inner ends are hidden
// by the part that follows: the antenna runs down to 0.12h and the head starts at 0.1h. The legs
// begin exactly where the body ends, at 0.8h.
void robot(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(seg(x + w / 2, y + h * 0.12, x + w / 2, y + h * 0.02), 3, palette::kOutline);
    st.shape(disc(x + w / 2, y + h * 0.03, w * 0.05), palette::kCoral);
    st.shape(rrect(x + w * 0.22, y + h * 0.1, w * 0.56, h * 0.3, w * 0.08), k.a);
    st.inner(rrect(x + w * 0.3, y + h * 0.17, w * 0.4, h * 0.15, w * 0.05), hex(0x2a3a5a));
    // The eyes are centred at 0.245h, the middle of the dark visor, which spans 0.17h to 0.32h.
    // They share k.b with the light on the chest.
    st.inner(disc(x + w * 0.4, y + h * 0.245, w * 0.04), k.b);
    st.inner(disc(x + w * 0.6, y + h * 0.245, w * 0.04), k.b);
    st.shape(rrect(x + w * 0.02, y + h * 0.45, w * 0.14, h * 0.3, w * 0.07), k.a);
    st.shape(rrect(x + w * 0.84, y + h * 0.45, w * 0.14, h * 0.3, w * 0.07), k.a);
    st.shape(rrect(x + w * 0.15, y + h * 0.42, w * 0.7, h * 0.38, w * 0.08), k.a);
    st.inner(disc(x + w * 0.5, y + h * 0.58, w * 0.08), k.b);
    st.shape(rrect(x + w * 0.25, y + h * 0.8, w * 0.18, h * 0.2, 3), darker(k.a, 0.2));
    st.shape(rrect(x + w * 0.57, y + h * 0.8, w * 0.18, h * 0.2, 3), darker(k.a, 0.2));
    st.draw();
}

#undef BOX

}  // namespace assetgen::town
