// Town painters: things that go.
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_painter_box.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {

namespace {
// Shared by the wheel helper, the tractor and the bicycle. The tractor's exhaust and the train's
// chimney spell out the same value as literals, so a change here does not reach them.
const Rgb kTyre = hex(0x4a4458);

// Adds the tyre first and the hub second, at 45% of the radius; swapped, the larger disc would
// cover the hub. The sticker is taken by reference, so the wheel joins the caller's drawing and
// appears with its draw() call.
void wheel(Sticker& st, double cx, double cy, double r) {
    st.shape(disc(cx, cy, r), kTyre);
    st.inner(disc(cx, cy, r * 0.45), hex(0xd8dce6));
}
}  // namespace

// Coordinates are fractions of the box, so the picture follows its size. Wheel radii use h alone,
// which keeps them round in a stretched box, while their centres move with w. Parts are added back
// to front, and draw() comes last, once everything is on the sticker.
void car(cairo_t* cr, const Box& b, const Look& k) {
    // Brings x, y, w, h and the sticker st into scope from the parameters, so each painter has to
    // start with it and keep the names cr and b.
    BOX;
    st.shape(poly({{x + w * 0.22, y + h * 0.35},
                   {x + w * 0.32, y},
                   {x + w * 0.7, y},
                   {x + w * 0.82, y + h * 0.35}},
                  h * 0.1),
             k.a);
    // Starts at 0.3h while the cabin reaches down to 0.35h; the overlap of 0.05h in the same
    // colour leaves no seam.
    st.shape(rrect(x, y + h * 0.3, w, h * 0.45, h * 0.18), k.a);
    st.inner(poly({{x + w * 0.3, y + h * 0.33},
                   {x + w * 0.36, y + h * 0.08},
                   {x + w * 0.49, y + h * 0.08},
                   {x + w * 0.49, y + h * 0.33}},
                  3),
             palette::kGlass);
    // The panes stop at 0.49w and start again at 0.53w, leaving a pillar of body colour 0.04w
    // wide.
    st.inner(poly({{x + w * 0.53, y + h * 0.33},
                   {x + w * 0.53, y + h * 0.08},
                   {x + w * 0.66, y + h * 0.08},
                   {x + w * 0.74, y + h * 0.33}},
                  3),
             palette::kGlass);
    st.inner(oval(x + w * 0.94, y + h * 0.45, w * 0.03, h * 0.06), palette::kSun);
    wheel(st, x + w * 0.24, y + h * 0.78, h * 0.2);
    wheel(st, x + w * 0.76, y + h * 0.78, h * 0.2);
    st.draw();
}

void bus(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y, w, h * 0.8, h * 0.15), k.a);
    // Left edges fall at 0.05, 0.21, 0.37, 0.53 and 0.69 of w. The last pane ends at 0.81w, clear
    // of the tall pane at 0.86w; a sixth would start at 0.85w and collide with it.
    for (int i = 0; i < 5; ++i) {
        st.inner(rrect(x + w * (0.05 + i * 0.16), y + h * 0.12, w * 0.12, h * 0.28, 4),
                 palette::kGlass);
    }
    st.inner(rrect(x + w * 0.86, y + h * 0.12, w * 0.1, h * 0.55, 4), palette::kGlass);
    // Added after the tall pane, which spans 0.12h to 0.67h, so the stripe also crosses that pane.
    st.inner(rrect(x, y + h * 0.5, w, h * 0.07, 0), palette::kWhite, 0.8);
    wheel(st, x + w * 0.2, y + h * 0.8, h * 0.18);
    wheel(st, x + w * 0.78, y + h * 0.8, h * 0.18);
    st.draw();
}

void truck(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x, y, w * 0.64, h * 0.72, 6), k.b);
    // The cab starts at 0.66w and the cargo box ends at 0.64w, so a gap of 0.02w separates them.
    // Both end at 0.72h, and the wheels reach up to 0.58h to overlap them.
    st.shape(poly({{x + w * 0.66, y + h * 0.72},
                   {x + w * 0.66, y + h * 0.15},
                   {x + w * 0.86, y + h * 0.15},
                   {x + w, y + h * 0.42},
                   {x + w, y + h * 0.72}},
                  6),
             k.a);
    st.inner(poly({{x + w * 0.71, y + h * 0.22},
                   {x + w * 0.84, y + h * 0.22},
                   {x + w * 0.94, y + h * 0.42},
                   {x + w * 0.71, y + h * 0.42}},
                  3),
             palette::kGlass);
    wheel(st, x + w * 0.18, y + h * 0.78, h * 0.2);
    wheel(st, x + w * 0.82, y + h * 0.78, h * 0.2);
    st.draw();
}

void tractor(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.3, y + h * 0.35, w * 0.65, h * 0.3, 6), k.a);
    st.shape(rrect(x + w * 0.3, y, w * 0.32, h * 0.5, 6), k.a);
    st.inner(rrect(x + w * 0.36, y + h * 0.07, w * 0.2, h * 0.25, 3), palette::kGlass);
    st.shape(rrect(x + w * 0.8, y + h * 0.05, w * 0.06, h * 0.32, 2), hex(0x4a4458));
    // The two tyres differ in size but share a ground line: 0.66h + 0.32h and 0.78h + 0.2h both
    // give 0.98h. Change a radius and its centre must move too. The hubs are added directly
    // because wheel() has a fixed hub colour.
    st.shape(disc(x + w * 0.3, y + h * 0.66, h * 0.32), kTyre);
    st.inner(disc(x + w * 0.3, y + h * 0.66, h * 0.15), palette::kSun);
    st.shape(disc(x + w * 0.84, y + h * 0.78, h * 0.2), kTyre);
    st.inner(disc(x + w * 0.84, y + h * 0.78, h * 0.09), palette::kSun);
    st.draw();
}

void sailboat(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // The mast runs to 0.72h, and the hull, added later from 0.7h down, hides its foot. The sails
    // begin 0.03w either side of the centre line, leaving 0.015w clear beside the mast.
    st.line(seg(x + w * 0.5, y, x + w * 0.5, y + h * 0.72), w * 0.03, palette::kWood);
    st.shape(poly({{x + w * 0.53, y + h * 0.04},
                   {x + w * 0.95, y + h * 0.66},
                   {x + w * 0.53, y + h * 0.66}},
                  4),
             k.b);
    st.shape(poly({{x + w * 0.47, y + h * 0.14},
                   {x + w * 0.47, y + h * 0.66},
                   {x + w * 0.12, y + h * 0.66}},
                  4),
             lighter(k.b, 0.4));
    st.shape(
        poly({{x, y + h * 0.7}, {x + w, y + h * 0.7}, {x + w * 0.82, y + h}, {x + w * 0.18, y + h}},
             6),
        k.a);
    st.inner(disc(x + w * 0.35, y + h * 0.82, h * 0.04), palette::kWhite);
    st.inner(disc(x + w * 0.5, y + h * 0.82, h * 0.04), palette::kWhite);
    st.inner(disc(x + w * 0.65, y + h * 0.82, h * 0.04), palette::kWhite);
    st.draw();
}

void rocket(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // The flame's tip at 0.8h is tucked under the hull, which ends at 0.84h and is added later.
    // The captures are by value, so the path does not depend on this function's locals staying
    // alive.
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y + h * 0.8);
            cairo_curve_to(c, x + w * 0.7, y + h * 0.9, x + w * 0.6, y + h, x + w * 0.5, y + h);
            cairo_curve_to(c, x + w * 0.4, y + h, x + w * 0.3, y + h * 0.9, x + w * 0.5,
                           y + h * 0.8);
        },
        palette::kOrange);
    st.shape(poly({{x + w * 0.3, y + h * 0.55}, {x, y + h * 0.85}, {x + w * 0.32, y + h * 0.8}}, 4),
             k.b);
    st.shape(
        poly({{x + w * 0.7, y + h * 0.55}, {x + w, y + h * 0.85}, {x + w * 0.68, y + h * 0.8}}, 4),
        k.b);
    // Comes after the fins so that it covers their inner edges. The two sides mirror each other
    // about 0.5w, so a control point moved on one side needs its twin moved too, for example 0.85w
    // with 0.15w.
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y);
            cairo_curve_to(c, x + w * 0.85, y + h * 0.2, x + w * 0.75, y + h * 0.6, x + w * 0.7,
                           y + h * 0.84);
            cairo_line_to(c, x + w * 0.3, y + h * 0.84);
            cairo_curve_to(c, x + w * 0.25, y + h * 0.6, x + w * 0.15, y + h * 0.2, x + w * 0.5, y);
        },
        k.a);
    st.inner(disc(x + w * 0.5, y + h * 0.38, w * 0.14), palette::kGlass);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y);
            cairo_curve_to(c, x + w * 0.7, y + h * 0.1, x + w * 0.72, y + h * 0.15, x + w * 0.74,
                           y + h * 0.18);
            cairo_line_to(c, x + w * 0.26, y + h * 0.18);
            cairo_curve_to(c, x + w * 0.28, y + h * 0.15, x + w * 0.3, y + h * 0.1, x + w * 0.5, y);
        },
        k.b);
    st.draw();
}

void ufo(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(oval(x + w / 2, y + h * 0.4, w * 0.24, h * 0.3), k.b);
    st.inner(oval(x + w * 0.44, y + h * 0.3, w * 0.06, h * 0.08), palette::kWhite, 0.8);
    // The saucer's top edge is at 0.42h and the dome reaches down to 0.7h, so adding the saucer
    // later leaves only the upper part of the dome showing.
    st.shape(oval(x + w / 2, y + h * 0.62, w * 0.5, h * 0.2), k.a);
    // Centres run 0.18, 0.34, 0.5, 0.66 and 0.82 of w, symmetrical about the middle. Changing the
    // count or the step needs a new start value to stay centred.
    for (int i = 0; i < 5; ++i)
        st.inner(disc(x + w * (0.18 + i * 0.16), y + h * 0.64, h * 0.05), palette::kSun);
    st.shape(poly({{x + w * 0.35, y + h * 0.78},
                   {x + w * 0.65, y + h * 0.78},
                   {x + w * 0.58, y + h},
                   {x + w * 0.42, y + h}},
                  3),
             darker(k.a, 0.2));
    st.draw();
}

void train(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.05, y + h * 0.3, w * 0.62, h * 0.45, 6), k.a);
    // Overlaps the boiler by 0.07w and ends at the same 0.75h, so the two read as one body. The
    // roof that follows overhangs the cab by 0.04w on each side.
    st.shape(rrect(x + w * 0.6, y + h * 0.08, w * 0.36, h * 0.67, 6), k.a);
    st.shape(rrect(x + w * 0.56, y, w * 0.44, h * 0.12, 4), k.b);
    st.inner(rrect(x + w * 0.68, y + h * 0.2, w * 0.2, h * 0.2, 3), palette::kGlass);
    st.shape(rrect(x + w * 0.15, y + h * 0.05, w * 0.12, h * 0.28, 3), hex(0x4a4458));
    st.shape(rrect(x + w * 0.11, y, w * 0.2, h * 0.08, 3), hex(0x4a4458));
    st.shape(poly({{x, y + h * 0.75}, {x + w * 0.08, y + h * 0.6}, {x + w * 0.08, y + h * 0.8}}, 2),
             k.b);
    for (double f : {0.2, 0.45, 0.78}) wheel(st, x + w * f, y + h * 0.8, h * 0.18);
    st.draw();
}

void hotAirBalloon(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // The width of 2.5 is absolute, so these ropes do not thicken with the box as the other parts
    // do.
    st.line(seg(x + w * 0.3, y + h * 0.62, x + w * 0.4, y + h * 0.82), 2.5, palette::kOutline);
    st.line(seg(x + w * 0.7, y + h * 0.62, x + w * 0.6, y + h * 0.82), 2.5, palette::kOutline);
    st.shape(rrect(x + w * 0.36, y + h * 0.82, w * 0.28, h * 0.18, 4), palette::kWood);
    // Control points at -0.1w and 1.1w lie outside the box, but the curve only leans towards them.
    // Halfway along the left side x is 0.125 * 0.5 + 0.375 * -0.1 + 0.375 * 0 + 0.125 * 0.5 =
    // 0.0875 of w, so the envelope stays inside.
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y + h * 0.7);
            cairo_curve_to(c, x - w * 0.1, y + h * 0.45, x, y, x + w * 0.5, y);
            cairo_curve_to(c, x + w, y, x + w * 1.1, y + h * 0.45, x + w * 0.5, y + h * 0.7);
        },
        k.a);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.5, y + h * 0.69);
            cairo_curve_to(c, x + w * 0.25, y + h * 0.45, x + w * 0.3, y + h * 0.02, x + w * 0.5,
                           y + h * 0.01);
            cairo_curve_to(c, x + w * 0.7, y + h * 0.02, x + w * 0.75, y + h * 0.45, x + w * 0.5,
                           y + h * 0.69);
        },
        k.b);
    st.draw();
}

void bicycle(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double r = h * 0.3;
    // Stroked rings replace wheel() because the middle must stay open. With half the stroke a ring
    // reaches 0.33h from its centre, so it keeps within the sides while h is at most two thirds of
    // w. Capturing f by value gives each ring its own position.
    for (double f : {0.22, 0.78}) {
        st.line([=](cairo_t* c) { cairo_arc(c, x + w * f, y + h * 0.68, r, 0, 2 * M_PI); },
                h * 0.06, kTyre);
    }
    st.line(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.22, y + h * 0.68);
            cairo_line_to(c, x + w * 0.45, y + h * 0.68);
            cairo_line_to(c, x + w * 0.68, y + h * 0.3);
            cairo_line_to(c, x + w * 0.38, y + h * 0.3);
            // Joins the seat corner back to the rear hub, finishing the frame's closed outline.
            // The fork and seat post are then separate open strokes, each needing its own move_to.
            cairo_close_path(c);
            cairo_move_to(c, x + w * 0.68, y + h * 0.3);
            cairo_line_to(c, x + w * 0.78, y + h * 0.68);
            cairo_move_to(c, x + w * 0.38, y + h * 0.3);
            cairo_line_to(c, x + w * 0.36, y + h * 0.18);
        },
        h * 0.06, k.a);
    st.shape(rrect(x + w * 0.28, y + h * 0.12, w * 0.16, h * 0.08, h * 0.04), palette::kOutline);
    st.line(seg(x + w * 0.64, y + h * 0.12, x + w * 0.75, y + h * 0.1), h * 0.06,
            palette::kOutline);
    st.draw();
}

void sled(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.05, y + h * 0.85);
            cairo_line_to(c, x + w * 0.85, y + h * 0.85);
            cairo_curve_to(c, x + w, y + h * 0.85, x + w, y + h * 0.6, x + w * 0.9, y + h * 0.55);
        },
        h * 0.08, hex(0xb8c0d0));
    for (double f : {0.2, 0.7})
        st.line(seg(x + w * f, y + h * 0.5, x + w * f, y + h * 0.85), h * 0.06, hex(0xb8c0d0));
    // Added after the posts, whose tops at 0.5h disappear behind the deck's lower edge at 0.55h.
    // The runner's curl ends at 0.9w, 0.55h, exactly at the deck's front corner.
    st.shape(rrect(x, y + h * 0.3, w * 0.9, h * 0.25, h * 0.08), k.a);
    st.inner(rrect(x + w * 0.05, y + h * 0.36, w * 0.8, h * 0.05, 1), lighter(k.a, 0.3));
    st.draw();
}

void submarine(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(rrect(x + w * 0.4, y, w * 0.2, h * 0.4, 4), k.a);
    // The corner radius of 0.3h is half the hull's height of 0.6h, which makes both ends full half
    // circles. The hull also covers the lowest 0.1h of the tower.
    st.shape(rrect(x + w * 0.08, y + h * 0.3, w * 0.86, h * 0.6, h * 0.3), k.a);
    st.shape(poly({{x + w * 0.1, y + h * 0.6}, {x, y + h * 0.35}, {x, y + h * 0.85}}, 3),
             darker(k.a, 0.15));
    // Rim before glass: the smaller disc leaves a ring 0.03h wide around each porthole.
    for (double f : {0.35, 0.55, 0.75}) {
        st.inner(disc(x + w * f, y + h * 0.58, h * 0.11), palette::kOutline);
        st.inner(disc(x + w * f, y + h * 0.58, h * 0.08), palette::kGlass);
    }
    st.draw();
}

#undef BOX

}  // namespace assetgen::town
