// Town painters: animals and friends.
#include "tools/assetgen/town_paint.h"
#include "tools/assetgen/town_painter_box.h"
#include "tools/assetgen/town_shapes.h"

namespace assetgen::town {

namespace {

// One eye seen from the side, with its shine.
void sideEye(Sticker& st, double cx, double cy, double r) {
    // The shine sits up and to the left and stays inside the eye: for r = 10 its centre is about
    // 4.6 away and its radius is 4, so it reaches 8.6.
    st.inner(disc(cx, cy, r), palette::kOutline);
    st.inner(disc(cx - r * 0.3, cy - r * 0.35, r * 0.4), palette::kWhite);
}

// Proportions and part choices that let one drawing routine serve twelve animals. The values are
// filled in by position in critterShape, so a field added or moved here must be matched in each
// row there.
struct CritterShape {
    double neck;  // 0 none .. 1 long
    // Also places the belly line: 0.22 puts the bottom of the body at 78% of the height.
    double legs;  // leg length, fraction of height
    int ears;     // 0 none, 1 round, 2 pointy, 3 floppy, 4 antlers, 5 elephant
    int snout;    // 0 none, 1 pig, 2 muzzle, 3 trunk
    int tail;     // 0 stub, 1 thin, 2 curly, 3 fluffy, 4 heavy
    bool spots, mane, fluffy;
};

// Variant 0 and numbers outside 1 to 11 both land on the dog, so an unknown variant still draws an
// animal.
CritterShape critterShape(int variant) {
    switch (variant) {
        case 1:
            return {0, 0.22, 2, 0, 1, false, false, false};  // cat
        case 2:
            return {0, 0.16, 2, 1, 2, false, false, false};  // pig
        case 3:
            return {0, 0.24, 3, 2, 1, true, false, false};  // cow
        case 4:
            return {0, 0.2, 3, 0, 0, false, false, true};  // sheep
        case 5:
            return {0, 0.2, 2, 2, 3, false, false, false};  // fox
        case 6:
            return {0.45, 0.32, 2, 2, 3, false, true, false};  // horse
        case 7:
            return {1.0, 0.22, 0, 0, 4, true, false, false};  // long-necked dinosaur
        case 8:
            return {0, 0.24, 5, 3, 1, false, false, false};  // elephant
        case 9:
            return {0, 0.22, 1, 0, 1, false, true, false};  // lion
        case 10:
            return {0.4, 0.32, 4, 2, 0, true, false, false};  // deer
        case 11:
            return {0, 0.2, 1, 2, 0, false, false, false};  // bear
        default:
            return {0, 0.22, 3, 2, 1, false, false, false};  // dog
    }
}

}  // namespace

// Draws the animal in side view facing right, with the head at 78% of the width and the tail at
// the left. Positions derive from the body rectangle and the head circle, so the table's neck and
// leg values move the attached parts along. Later pieces lie over earlier ones, and many joints
// depend on that to stay hidden.
void critter(cairo_t* cr, const Box& b, const Look& k) {
    // BOX supplies x, y, w, h and the sticker st used below. The painters here open with it,
    // except owlNight, which hands its box on to bird.
    BOX;
    const CritterShape s = critterShape(k.variant);
    // A long neck both lowers the body and lifts the head. In a 100 x 100 box the dinosaur gets
    // neckH 40 and a body top of 48, against 28 for the neckless dog.
    const double neckH = h * 0.4 * s.neck;
    const double bodyTop = y + h * 0.28 + neckH * 0.5, bodyBot = y + h * (1 - s.legs);
    const double bodyX0 = x + w * 0.12, bodyX1 = x + w * 0.72;
    // The smaller of the two limits keeps the head in proportion in wide or tall boxes. The
    // dinosaur's is cut to 70%, so a 100 x 100 box gives 11.9 instead of 17.
    const double headR = std::min(w * 0.17, h * 0.22) * (k.variant == 7 ? 0.7 : 1.0);
    // The max stops a long neck from pushing the head out of the top: in a 100 x 100 box the
    // dinosaur's head would be at 11.6 and is held at 13.1, while the dog's stays at 33.1.
    const double headX = x + w * 0.78,
                 headY = std::max(y + headR * 1.1, bodyTop - neckH + headR * 0.3);
    // Far legs first, a shade darker, then the tail, body, near legs, neck and head.
    const double legW = w * 0.1;
    // Each leg starts 5% of the height inside the body, so no gap shows at the joint, and its
    // length is worked out to end exactly on the bottom of the box.
    for (double f : {0.2, 0.58}) {
        st.shape(rrect(bodyX0 + (bodyX1 - bodyX0) * f + legW * 0.6, bodyBot - h * 0.05, legW,
                       y + h - bodyBot + h * 0.05, legW * 0.4),
                 darker(k.a, 0.12));
    }
    switch (s.tail) {
        case 1:
            st.line(
                [=](cairo_t* c) {
                    // Starts 4 units inside the body, which is drawn later and covers the root of
                    // the tail.
                    cairo_move_to(c, bodyX0 + 4, bodyTop + h * 0.1);
                    cairo_curve_to(c, bodyX0 - w * 0.08, bodyTop, bodyX0 - w * 0.1,
                                   bodyTop - h * 0.1, bodyX0 - w * 0.06, bodyTop - h * 0.14);
                },
                w * 0.035, k.a);
            break;
        case 2:
            st.line(
                [=](cairo_t* c) {
                    // The arc stops at 1.7 pi, about 306 degrees, and the open gap makes it read
                    // as a curl instead of a ring.
                    cairo_arc(c, bodyX0 - w * 0.02, bodyTop + h * 0.08, w * 0.04, 0, 1.7 * M_PI);
                },
                w * 0.025, k.a);
            break;
        case 3:
            // Only the fox and the horse have this tail. The horse's is darkened by the same 0.4
            // as its mane so that the two match, and the fox's gets a white tip.
            st.shape(oval(bodyX0 - w * 0.04, bodyTop + h * 0.02, w * 0.1, h * 0.16),
                     k.variant == 6 ? darker(k.a, 0.4) : k.a);
            if (k.variant == 5)
                st.inner(oval(bodyX0 - w * 0.08, bodyTop - h * 0.06, w * 0.05, h * 0.06),
                         palette::kWhite);
            break;
        case 4:
            // The tip touches the left edge of the box and the two other corners lie within the
            // body rectangle, so the tail seems to grow out of it.
            st.shape(poly({{bodyX0 + w * 0.1, bodyTop + h * 0.05},
                           {x, bodyBot - h * 0.05},
                           {bodyX0 + w * 0.15, bodyBot}},
                          w * 0.04),
                     k.a);
            break;
        default:
            st.shape(disc(bodyX0, bodyTop + h * 0.06, w * 0.04), k.a);
            break;
    }
    auto bodyPath = [=](cairo_t* c) {
        roundedRect(c, bodyX0, bodyTop, bodyX1 - bodyX0, bodyBot - bodyTop,
                    (bodyBot - bodyTop) * 0.45);
    };
    // The sheep swaps the colours' usual roles: its wool is k.b, while its head and legs stay k.a.
    if (s.fluffy) {
        st.shape(
            [=](cairo_t* c) {
                // The generator is seeded inside the path function, so tracing the path more than
                // once gives the same bumps each time. One shared between calls would yield a
                // different outline on each run.
                Rng local(17);
                // The radii go beyond half the body rectangle, so the wool bulges out: in a box
                // 100 wide the half width is 30 and the radius 33.6.
                blob(c, (bodyX0 + bodyX1) / 2, (bodyTop + bodyBot) / 2, (bodyX1 - bodyX0) * 0.56,
                     (bodyBot - bodyTop) * 0.62, 9, 0.1, local);
            },
            k.b);
    } else {
        st.shape(bodyPath, k.a);
        // Spotted animals pass 0.0 for the belly and use k.b for their spots instead; the others
        // pass 0.9.
        st.inner(oval((bodyX0 + bodyX1) / 2, bodyBot - (bodyBot - bodyTop) * 0.2,
                      (bodyX1 - bodyX0) * 0.32, (bodyBot - bodyTop) * 0.18),
                 k.b, s.spots ? 0.0 : 0.9);
    }
    if (s.spots) {
        // Each pair is a fraction of the body rectangle, not of the box, so the spots follow a
        // body lowered by a neck. For the cow in a 100 x 100 box the first one is centred at (27,
        // 44.8).
        for (auto p : {std::pair{0.25, 0.35}, std::pair{0.55, 0.3}, std::pair{0.42, 0.65},
                       std::pair{0.75, 0.55}}) {
            st.inner(oval(bodyX0 + (bodyX1 - bodyX0) * p.first,
                          bodyTop + (bodyBot - bodyTop) * p.second, w * 0.05, h * 0.045),
                     k.b);
        }
    }
    // The near legs come after the body and so stand in front of it. They use other fractions than
    // the far pair, which also had an extra shift of 0.6 leg widths.
    for (double f : {0.08, 0.7}) {
        st.shape(rrect(bodyX0 + (bodyX1 - bodyX0) * f, bodyBot - h * 0.05, legW,
                       y + h - bodyBot + h * 0.05, legW * 0.4),
                 k.a);
    }
    // The upper end of the neck finishes inside the head circle, which is drawn later and hides
    // the join. Animals with no neck skip this because their head already overlaps the body: in a
    // box 100 wide the dog's head starts at 61 and its body ends at 72.
    if (s.neck > 0) {
        st.shape(poly({{bodyX1 - w * 0.2, bodyTop + h * 0.1},
                       {headX - headR * 0.6, headY},
                       {headX + headR * 0.3, headY + headR * 0.3},
                       {bodyX1, bodyTop + h * 0.12}},
                      w * 0.03),
                 k.a);
    }
    if (s.mane) {
        // The lion's mane is a ruff about one and a half head radii across from its centre, so a
        // ring stays visible once the head covers the middle. The horse gets a strip along the
        // back of its neck instead.
        if (k.variant == 9) {
            st.shape(
                [=](cairo_t* c) {
                    // Seeded on each call for the same reason as the wool above.
                    Rng local(23);
                    blob(c, headX - headR * 0.1, headY, headR * 1.55, headR * 1.5, 10, 0.1, local);
                },
                palette::kOrange);
        } else {
            st.shape(poly({{headX - headR * 0.8, headY - headR * 0.6},
                           {bodyX1 - w * 0.2, bodyTop + h * 0.02},
                           {bodyX1 - w * 0.12, bodyTop + h * 0.1},
                           {headX - headR * 0.2, headY}},
                          3),
                     darker(k.a, 0.4));
        }
    }
    // Ears behind the head.
    switch (s.ears) {
        case 1:
            st.shape(disc(headX - headR * 0.6, headY - headR * 0.75, headR * 0.35), k.a);
            st.shape(disc(headX + headR * 0.45, headY - headR * 0.8, headR * 0.35), k.a);
            break;
        case 2:
            for (double side : {-0.55, 0.45}) {
                // side is the tip's offset in head radii and the base spreads 0.35 to either side
                // of it. With a radius of 17 each ear is 11.9 wide and its tip is 24.65 above the
                // head's centre.
                st.shape(poly({{headX + headR * (side - 0.35), headY - headR * 0.5},
                               {headX + headR * side, headY - headR * 1.45},
                               {headX + headR * (side + 0.35), headY - headR * 0.6}},
                              headR * 0.1),
                         k.a);
            }
            break;
        case 4:
            for (double side : {-0.4, 0.3}) {
                st.line(
                    [=](cairo_t* c) {
                        cairo_move_to(c, headX + headR * side, headY - headR * 0.8);
                        cairo_line_to(c, headX + headR * (side - 0.2), headY - headR * 1.8);
                        // The branch leaves the antler halfway up, between 0.8 and 1.8 head radii.
                        // The second move starts a separate stroke, so the top of the antler is
                        // not joined to the branch.
                        cairo_move_to(c, headX + headR * (side - 0.1), headY - headR * 1.3);
                        cairo_line_to(c, headX + headR * (side - 0.6), headY - headR * 1.6);
                    },
                    headR * 0.16, palette::kWood);
            }
            break;
        case 5:
            // One large ear is enough in side view. It reaches 1.35 head radii to the left, so the
            // strip beyond the head stays visible behind it.
            st.shape(oval(headX - headR * 0.6, headY + headR * 0.1, headR * 0.75, headR * 0.95),
                     darker(k.a, 0.08));
            break;
        default:
            break;
    }
    st.shape(disc(headX, headY, headR), k.a);
    // Floppy ears are left out of the switch above because they hang over the side of the head and
    // must come after it. The sheep's are darkened more than those of the dog and the cow.
    if (s.ears == 3) {
        st.shape(oval(headX - headR * 0.75, headY + headR * 0.05, headR * 0.28, headR * 0.6),
                 darker(k.a, k.variant == 4 ? 0.5 : 0.25));
    }
    switch (s.snout) {
        case 1:
            st.shape(oval(headX + headR * 0.85, headY + headR * 0.25, headR * 0.3, headR * 0.38),
                     lighter(k.a, 0.25));
            // The two nostrils are stacked one above the other, since the snout points sideways.
            st.inner(disc(headX + headR * 0.85, headY + headR * 0.15, headR * 0.07),
                     darker(k.a, 0.4));
            st.inner(disc(headX + headR * 0.85, headY + headR * 0.38, headR * 0.07),
                     darker(k.a, 0.4));
            break;
        case 2:
            // The fox and the cow get a white muzzle; the dog, horse and bear get a lighter shade
            // of their own coat.
            st.shape(oval(headX + headR * 0.75, headY + headR * 0.35, headR * 0.55, headR * 0.38),
                     k.variant == 5 || k.variant == 3 ? palette::kWhite : lighter(k.a, 0.3));
            st.inner(disc(headX + headR * 1.18, headY + headR * 0.22, headR * 0.14),
                     palette::kOutline);
            break;
        case 3:
            st.line(
                [=](cairo_t* c) {
                    cairo_move_to(c, headX + headR * 0.6, headY + headR * 0.3);
                    cairo_curve_to(c, headX + headR * 1.4, headY + headR * 0.8, headX + headR * 1.1,
                                   headY + headR * 1.8, headX + headR * 1.5, headY + headR * 1.9);
                },
                headR * 0.45, k.a);
            break;
        default:
            // The cat, sheep, dinosaur and lion have no snout and get this small pink nose
            // instead.
            st.inner(oval(headX + headR * 0.6, headY + headR * 0.2, headR * 0.12, headR * 0.09),
                     palette::kPink);
            break;
    }
    sideEye(st, headX + headR * 0.25, headY - headR * 0.15, headR * 0.16);
    st.inner(disc(headX - headR * 0.1, headY + headR * 0.35, headR * 0.15), palette::kPink, 0.7);
    // The sheep's tuft comes last so that it lies over the top of the head.
    if (s.fluffy) {
        st.shape(
            [=](cairo_t* c) {
                Rng local(29);
                blob(c, headX - headR * 0.1, headY - headR * 0.75, headR * 0.6, headR * 0.35, 6,
                     0.1, local);
            },
            k.b);
    }
    st.draw();
}

// The penguin and the owl face the viewer and are built symmetrically about cx. The remaining
// variants share one body facing right and differ in a few added parts, so a change to the shared
// shapes affects the chick, duck, parrot and hen alike.
void bird(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const double cx = x + w / 2;
    const double beakY = y + h * 0.38;
    switch (k.variant) {
        case 2: {  // penguin
            st.shape(oval(cx, y + h * 0.52, w * 0.4, h * 0.46), k.a);
            st.inner(oval(cx, y + h * 0.6, w * 0.28, h * 0.34), palette::kWhite);
            // The feet are centred at 96% of the height with a radius of 4%, so they rest exactly
            // on the bottom of the box.
            st.shape(oval(cx - w * 0.18, y + h * 0.96, w * 0.14, h * 0.04), palette::kOrange);
            st.shape(oval(cx + w * 0.18, y + h * 0.96, w * 0.14, h * 0.04), palette::kOrange);
            // The flippers come after the body and overlap its sides, with their outer edges
            // touching the edges of the box.
            st.shape(oval(x + w * 0.08, y + h * 0.55, w * 0.08, h * 0.2), k.a);
            st.shape(oval(x + w * 0.92, y + h * 0.55, w * 0.08, h * 0.2), k.a);
            face(st, cx, y + h * 0.28, w * 0.5, false);
            // Drawn after the face so that the beak lies on top of it.
            st.shape(poly({{cx - w * 0.08, y + h * 0.34},
                           {cx + w * 0.08, y + h * 0.34},
                           {cx, y + h * 0.42}},
                          2),
                     palette::kOrange);
            break;
        }
        case 3: {  // owl
            // The ear tufts come before the body, which covers their lower corners. Their tips
            // touch the top of the box, while the body begins 11% down.
            st.shape(
                poly({{x + w * 0.1, y + h * 0.2}, {x + w * 0.25, y}, {x + w * 0.35, y + h * 0.18}},
                     3),
                k.a);
            st.shape(
                poly({{x + w * 0.9, y + h * 0.2}, {x + w * 0.75, y}, {x + w * 0.65, y + h * 0.18}},
                     3),
                k.a);
            st.shape(oval(cx, y + h * 0.55, w * 0.44, h * 0.44), k.a);
            st.inner(oval(cx, y + h * 0.68, w * 0.26, h * 0.26), k.b);
            for (double side : {-1.0, 1.0}) {
                st.inner(disc(cx + side * w * 0.18, y + h * 0.38, w * 0.15), palette::kWhite);
                st.inner(disc(cx + side * w * 0.18, y + h * 0.38, w * 0.08), palette::kOutline);
            }
            st.inner(poly({{cx - w * 0.06, y + h * 0.46},
                           {cx + w * 0.06, y + h * 0.46},
                           {cx, y + h * 0.56}},
                          1),
                     palette::kOrange);
            break;
        }
        default: {
            // Chick, duck, parrot, hen: a round body facing right.
            if (k.variant == 4) {
                st.shape(poly({{x + w * 0.3, y + h * 0.7}, {x, y + h}, {x + w * 0.2, y + h}}, 3),
                         palette::kSky);
            }
            // The hen's comb goes in before the head, so only the part above the head's outline
            // shows.
            if (k.variant == 5) {
                st.shape(disc(x + w * 0.62, y + h * 0.08, w * 0.08), palette::kCoral);
                st.shape(disc(x + w * 0.72, y + h * 0.1, w * 0.07), palette::kCoral);
            }
            // The legs start at 88% of the height and the body reaches down to 92%, so their tops
            // are hidden when the body is drawn over them.
            st.shape(rrect(x + w * 0.4, y + h * 0.88, w * 0.05, h * 0.12, 1), palette::kOrange);
            st.shape(rrect(x + w * 0.55, y + h * 0.88, w * 0.05, h * 0.12, 1), palette::kOrange);
            st.shape(oval(x + w * 0.45, y + h * 0.62, w * 0.4, h * 0.3), k.a);
            st.shape(disc(x + w * 0.66, y + h * 0.32, w * 0.22), k.a);
            st.inner(oval(x + w * 0.38, y + h * 0.6, w * 0.2, h * 0.12), k.b);
            const Rgb beak = k.variant == 4 ? palette::kSun : palette::kOrange;
            // The duck has a flat rounded bill that ends at the right edge of the box; the others
            // have a pointed beak.
            if (k.variant == 1) {
                st.shape(oval(x + w * 0.9, beakY, w * 0.1, h * 0.05), beak);
            } else {
                st.shape(poly({{x + w * 0.84, beakY - h * 0.06},
                               {x + w * 0.98, beakY},
                               {x + w * 0.84, beakY + h * 0.05}},
                              2),
                         beak);
            }
            sideEye(st, x + w * 0.72, y + h * 0.28, w * 0.04);
            break;
        }
    }
    st.draw();
}

// Both kinds put the tail at the left and add the body after tail and fins, so the body covers
// where they attach.
void fish(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    if (k.variant == 1) {
        const double cx = x + w * 0.55, cy = y + h / 2, r = std::min(w * 0.4, h * 0.45);
        st.shape(poly({{x + w * 0.2, cy}, {x, cy - h * 0.25}, {x, cy + h * 0.25}}, 3), k.b);
        // Twelve spikes stand 30 degrees apart. Each base is at 0.95 r, just inside the body's
        // outline, and each tip at 1.18 r, so with r = 40 a spike shows for about 7 units once the
        // body is drawn.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            st.shape(
                poly({{cx + std::cos(a - 0.15) * r * 0.95, cy + std::sin(a - 0.15) * r * 0.95},
                      {cx + std::cos(a) * r * 1.18, cy + std::sin(a) * r * 1.18},
                      {cx + std::cos(a + 0.15) * r * 0.95, cy + std::sin(a + 0.15) * r * 0.95}},
                     1),
                k.b);
        }
        st.shape(disc(cx, cy, r), k.a);
        face(st, cx + r * 0.2, cy - r * 0.1, r * 1.1);
    } else {
        // The third corner is pulled in to 6% of the width, which gives the tail its fork.
        st.shape(poly({{x + w * 0.28, y + h / 2},
                       {x, y + h * 0.1},
                       {x + w * 0.06, y + h / 2},
                       {x, y + h * 0.9}},
                      4),
                 k.b);
        st.shape(
            poly({{x + w * 0.45, y + h * 0.2}, {x + w * 0.55, y}, {x + w * 0.65, y + h * 0.22}}, 3),
            k.b);
        st.shape(oval(x + w * 0.58, y + h / 2, w * 0.4, h * 0.36), k.a);
        // The stripes run from 17% to 83% of the height, a little short of the body's 14% to 86%
        // at its widest.
        for (double f : {0.45, 0.62}) {
            st.inner(rrect(x + w * f, y + h * 0.17, w * 0.06, h * 0.66, 3), k.b, 0.85);
        }
        sideEye(st, x + w * 0.8, y + h * 0.42, h * 0.07);
        st.detail(
            [=](cairo_t* c) {
                // Cairo's y axis points down, so angles grow clockwise on screen: this arc runs
                // from the bottom of its circle to just past the left side and makes the corner of
                // a mouth.
                cairo_arc(c, x + w * 0.9, y + h * 0.56, h * 0.06, M_PI * 0.5, M_PI * 1.1);
            },
            2);
    }
    st.draw();
}

// Legs, arms and claws are mirrored by side and drawn before the shell, which then hides their
// inner ends. Their positions count from the middle of the box.
void crab(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (int i = 0; i < 3; ++i) {
        for (double side : {-1.0, 1.0}) {
            const double sx = x + w / 2 + side * w * 0.25;
            // Each leg sits lower than the one before: the first runs from 60% down to 80% of the
            // height and the third from 76% to 94%.
            st.line(
                seg(sx, y + h * (0.6 + i * 0.08), sx + side * w * 0.22, y + h * (0.8 + i * 0.07)),
                w * 0.04, k.a);
        }
    }
    for (double side : {-1.0, 1.0}) {
        const double cx = x + w / 2 + side * w * 0.36;
        st.line(seg(x + w / 2 + side * w * 0.2, y + h * 0.5, cx, y + h * 0.25), w * 0.05, k.a);
        st.shape([=](cairo_t* c) { cairo_arc(c, cx, y + h * 0.18, w * 0.12, 0, 2 * M_PI); }, k.a);
        // The white wedge has its point at the claw's centre and opens upwards, so the round claw
        // looks like a pair of pincers.
        st.inner(poly({{cx, y + h * 0.18},
                       {cx + side * w * 0.04, y + h * 0.04},
                       {cx - side * w * 0.06, y + h * 0.06}},
                      1),
                 palette::kWhite);
    }
    st.shape(oval(x + w / 2, y + h * 0.6, w * 0.32, h * 0.24), k.a);
    face(st, x + w / 2, y + h * 0.55, w * 0.36);
    st.draw();
}

// The tentacles come first, because the head reaches down to 62% of the height and hides their
// tops at 55%.
void octopus(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (int i = 0; i < 6; ++i) {
        const double sx = x + w * (0.22 + i * 0.112);
        // Ranges from -0.15 on the left to 0.15 on the right, so the tentacles spread outwards
        // evenly. The third gets -0.03 and ends 6% of the width left of its start; the fourth
        // mirrors it.
        const double dir = (i - 2.5) * 0.06;
        st.line(
            [=](cairo_t* c) {
                cairo_move_to(c, sx, y + h * 0.55);
                cairo_curve_to(c, sx + w * (dir - 0.08), y + h * 0.75, sx + w * (dir + 0.1),
                               y + h * 0.85, sx + w * dir * 2, y + h * 0.95);
            },
            w * 0.08, k.a);
    }
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.15, y + h * 0.62);
            // The control points lie above the box, but the curve only leans towards them: the
            // crown of the head comes out at about 12% of the height.
            cairo_curve_to(c, x, y - h * 0.05, x + w, y - h * 0.05, x + w * 0.85, y + h * 0.62);
            cairo_close_path(c);
        },
        k.a);
    st.inner(oval(x + w * 0.38, y + h * 0.15, w * 0.1, h * 0.06), lighter(k.a, 0.4));
    face(st, x + w / 2, y + h * 0.42, w * 0.45);
    st.draw();
}

// Head, feet and tail are drawn first in the skin colour so that the shell covers where they join.
// The feet end exactly at the bottom of the box.
void turtle(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(disc(x + w * 0.85, y + h * 0.52, h * 0.18), k.b);
    for (double f : {0.25, 0.7}) st.shape(oval(x + w * f, y + h * 0.88, w * 0.09, h * 0.12), k.b);
    st.shape(
        poly({{x + w * 0.1, y + h * 0.75}, {x, y + h * 0.82}, {x + w * 0.12, y + h * 0.85}}, 2),
        k.b);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.05, y + h * 0.82);
            // The control points at 5% pull the dome up to about 24% of the height, not to 5%
            // itself.
            cairo_curve_to(c, x + w * 0.05, y + h * 0.05, x + w * 0.8, y + h * 0.05, x + w * 0.8,
                           y + h * 0.82);
            cairo_close_path(c);
        },
        k.a);
    st.inner([=](cairo_t* c) { star(c, x + w * 0.42, y + h * 0.5, w * 0.14, w * 0.1, 6, 0, 2); },
             darker(k.a, 0.18));
    st.inner(disc(x + w * 0.2, y + h * 0.62, w * 0.05), darker(k.a, 0.18));
    st.inner(disc(x + w * 0.64, y + h * 0.62, w * 0.05), darker(k.a, 0.18));
    sideEye(st, x + w * 0.88, y + h * 0.47, h * 0.04);
    st.draw();
}

// The tail comes before the body so that the body covers its narrow end. Only k.a is used from the
// look, with the belly a lighter shade of it.
void whale(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.62, y + h * 0.28);
            cairo_curve_to(c, x + w * 0.6, y + h * 0.1, x + w * 0.55, y + h * 0.05, x + w * 0.5,
                           y + h * 0.02);
            // Moving back to the shared starting point begins a second stroke, so the two jets of
            // water part from one spot without a line joining their tips.
            cairo_move_to(c, x + w * 0.62, y + h * 0.28);
            cairo_curve_to(c, x + w * 0.64, y + h * 0.1, x + w * 0.7, y + h * 0.05, x + w * 0.75,
                           y + h * 0.02);
        },
        h * 0.05, palette::kSky);
    st.shape(poly({{x + w * 0.2, y + h * 0.6},
                   {x, y + h * 0.3},
                   {x + w * 0.08, y + h * 0.6},
                   {x, y + h * 0.8}},
                  5),
             k.a);
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.15, y + h * 0.65);
            cairo_curve_to(c, x + w * 0.25, y + h * 0.25, x + w, y + h * 0.2, x + w, y + h * 0.65);
            // The lower curve ends where the upper one began, so the outline meets itself at the
            // tail without a separate closing call.
            cairo_curve_to(c, x + w, y + h, x + w * 0.3, y + h, x + w * 0.15, y + h * 0.65);
        },
        k.a);
    st.inner(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.35, y + h * 0.78);
            cairo_curve_to(c, x + w * 0.5, y + h * 0.7, x + w * 0.9, y + h * 0.7, x + w * 0.98,
                           y + h * 0.72);
            cairo_curve_to(c, x + w * 0.9, y + h * 0.95, x + w * 0.45, y + h * 0.95, x + w * 0.35,
                           y + h * 0.78);
        },
        lighter(k.a, 0.5));
    sideEye(st, x + w * 0.78, y + h * 0.55, h * 0.06);
    st.draw();
}

// The tentacles go in first and start at 45% of the height, above the bell's rim at 50%, so their
// upper ends are hidden.
void jellyfish(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (int i = 0; i < 5; ++i) {
        const double sx = x + w * (0.22 + i * 0.14);
        st.line(
            [=](cairo_t* c) {
                cairo_move_to(c, sx, y + h * 0.45);
                cairo_curve_to(c, sx - w * 0.08, y + h * 0.6, sx + w * 0.08, y + h * 0.8, sx,
                               y + h);
            },
            w * 0.04, lighter(k.a, 0.2));
    }
    st.shape(
        [=](cairo_t* c) {
            cairo_move_to(c, x, y + h * 0.5);
            // The top of the bell comes out at 5% of the height even though the control points are
            // above the box.
            cairo_curve_to(c, x, y - h * 0.1, x + w, y - h * 0.1, x + w, y + h * 0.5);
            // Walks back along the rim from right to left in five scallops, each a fifth of the
            // width. The first ends at 80% and the last at x, where the bell began. Each dips from
            // 50% to about 56% of the height.
            for (int i = 4; i >= 0; --i) {
                const double px = x + w * i / 5.0;
                cairo_curve_to(c, px + w * 0.15, y + h * 0.58, px + w * 0.05, y + h * 0.58, px,
                               y + h * 0.5);
            }
            cairo_close_path(c);
        },
        k.a);
    face(st, x + w / 2, y + h * 0.3, w * 0.45);
    st.draw();
}

// The feet come before the body so that it overlaps them, while the eye bumps come after it and
// stand out from the top of the head.
void frog(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(oval(x + w * 0.2, y + h * 0.9, w * 0.18, h * 0.1), k.a);
    st.shape(oval(x + w * 0.8, y + h * 0.9, w * 0.18, h * 0.1), k.a);
    st.shape(oval(x + w / 2, y + h * 0.62, w * 0.45, h * 0.34), k.a);
    for (double side : {-1.0, 1.0}) {
        st.shape(disc(x + w * (0.5 + side * 0.24), y + h * 0.25, w * 0.17), k.a);
        st.inner(disc(x + w * (0.5 + side * 0.24), y + h * 0.25, w * 0.11), palette::kWhite);
        st.inner(disc(x + w * (0.5 + side * 0.24), y + h * 0.26, w * 0.06), palette::kOutline);
    }
    st.inner(oval(x + w / 2, y + h * 0.72, w * 0.25, h * 0.17), lighter(k.a, 0.45));
    st.detail(
        [=](cairo_t* c) {
            // With y pointing down, 0.2 pi to 0.8 pi is the lower part of the circle, which gives
            // a smile. Negative angles would turn it into a frown.
            cairo_arc(c, x + w / 2, y + h * 0.44, w * 0.22, M_PI * 0.2, M_PI * 0.8);
        },
        2.5);
    st.draw();
}

void snail(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    const Rgb skin = hex(0xd8f0a0);
    st.shape(rrect(x, y + h * 0.72, w, h * 0.26, h * 0.13), skin);
    st.line(seg(x + w * 0.85, y + h * 0.75, x + w * 0.8, y + h * 0.35), w * 0.04, skin);
    st.line(seg(x + w * 0.92, y + h * 0.75, x + w * 0.98, y + h * 0.4), w * 0.04, skin);
    // The eyes come after the stalks so that they cap the ends.
    st.shape(disc(x + w * 0.8, y + h * 0.33, w * 0.04), palette::kOutline);
    st.shape(disc(x + w * 0.98, y + h * 0.38, w * 0.04), palette::kOutline);
    // The smaller of the two limits keeps the shell round and inside the box when the box is wide
    // or tall.
    st.shape(disc(x + w * 0.42, y + h * 0.48, std::min(w * 0.34, h * 0.46)), k.a);
    st.innerLine(
        [=](cairo_t* c) {
            // Two full turns in steps of 0.2 give 63 points. The radius shrinks steadily to almost
            // nothing: in a 100 x 100 box it starts at 30, inside the shell's 34, and is near 15
            // after one turn.
            for (double t = 0; t < 4 * M_PI; t += 0.2) {
                const double rr = std::min(w * 0.3, h * 0.42) * (1 - t / (4 * M_PI));
                const double px = x + w * 0.42 + std::cos(t) * rr,
                             py = y + h * 0.48 + std::sin(t) * rr;
                // Only the first point starts the path. The comparison is exact because t is set
                // to 0 and has not yet been added to.
                t == 0 ? cairo_move_to(c, px, py) : cairo_line_to(c, px, py);
            }
        },
        3, darker(k.a, 0.25));
    st.draw();
}

// Both wings and the antenna of one side are placed by side from the middle: the upper wings are
// centred at 26% and 74% of the width. The body comes last and covers the seam where the two
// halves meet.
void butterfly(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (double side : {-1.0, 1.0}) {
        st.shape(oval(x + w * (0.5 + side * 0.24), y + h * 0.32, w * 0.24, h * 0.26), k.a);
        st.shape(oval(x + w * (0.5 + side * 0.2), y + h * 0.7, w * 0.18, h * 0.2), k.b);
        st.inner(disc(x + w * (0.5 + side * 0.26), y + h * 0.3, w * 0.08), palette::kWhite, 0.8);
        st.line(seg(x + w / 2, y + h * 0.2, x + w * (0.5 + side * 0.15), y), 2.5,
                palette::kOutline);
    }
    st.shape(rrect(x + w * 0.45, y + h * 0.15, w * 0.1, h * 0.72, w * 0.05), palette::kOutline);
    st.draw();
}

// The look is not used, so the bee keeps the same colours whatever the caller passes. The wings
// come before the body and so appear behind its back.
void bee(cairo_t* cr, const Box& b, const Look&) {
    BOX;
    st.shape(oval(x + w * 0.38, y + h * 0.22, w * 0.18, h * 0.2), hex(0xe8f6ff));
    st.shape(oval(x + w * 0.6, y + h * 0.2, w * 0.16, h * 0.18), hex(0xe8f6ff));
    st.shape(poly({{x + w * 0.1, y + h * 0.62}, {x, y + h * 0.62}, {x + w * 0.1, y + h * 0.7}}, 1),
             palette::kOutline);
    st.shape(oval(x + w * 0.5, y + h * 0.62, w * 0.42, h * 0.32), palette::kSun);
    // The bands run from 30% to 94% of the height, exactly the body's own extent at its middle.
    for (double f : {0.35, 0.55})
        st.inner(rrect(x + w * f, y + h * 0.3, w * 0.1, h * 0.64, 0), palette::kOutline);
    face(st, x + w * 0.76, y + h * 0.58, w * 0.3);
    st.draw();
}

// The head is drawn first and the shell starts at the level of its centre, so its upper half is
// what shows. The eyes are therefore placed above that line.
void ladybug(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(disc(x + w / 2, y + h * 0.2, w * 0.2), palette::kOutline);
    st.shape(oval(x + w / 2, y + h * 0.6, w * 0.48, h * 0.4), k.a);
    st.innerLine(seg(x + w / 2, y + h * 0.22, x + w / 2, y + h), 3, palette::kOutline);
    for (auto p : {std::pair{0.3, 0.45}, std::pair{0.7, 0.45}, std::pair{0.28, 0.72},
                   std::pair{0.72, 0.72}}) {
        st.inner(disc(x + w * p.first, y + h * p.second, w * 0.08), palette::kOutline);
    }
    st.inner(disc(x + w * 0.42, y + h * 0.16, w * 0.04), palette::kWhite);
    st.inner(disc(x + w * 0.58, y + h * 0.16, w * 0.04), palette::kWhite);
    st.draw();
}

// The ears start at the top of the box and reach down to 36% of the height. The head is drawn
// later and covers their lower ends, pink insides included, and it also overlaps the top of the
// body.
void bunny(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (double side : {-1.0, 1.0}) {
        st.shape(oval(x + w * (0.5 + side * 0.15), y + h * 0.18, w * 0.1, h * 0.18), k.a);
        st.inner(oval(x + w * (0.5 + side * 0.15), y + h * 0.2, w * 0.05, h * 0.13),
                 palette::kPink);
    }
    st.shape(oval(x + w / 2, y + h * 0.75, w * 0.38, h * 0.25), k.a);
    st.shape(disc(x + w / 2, y + h * 0.45, w * 0.26), k.a);
    st.inner(oval(x + w / 2, y + h * 0.8, w * 0.2, h * 0.14), palette::kWhite);
    face(st, x + w / 2, y + h * 0.44, w * 0.34);
    st.draw();
}

// Ears, arms and legs come before the body and head, which hide their inner ends. The bow goes on
// last, over the place where head and body meet.
void teddy(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(disc(x + w * 0.25, y + h * 0.12, w * 0.12), k.a);
    st.shape(disc(x + w * 0.75, y + h * 0.12, w * 0.12), k.a);
    st.shape(oval(x + w * 0.18, y + h * 0.62, w * 0.12, h * 0.14), k.a);
    st.shape(oval(x + w * 0.82, y + h * 0.62, w * 0.12, h * 0.14), k.a);
    st.shape(oval(x + w * 0.3, y + h * 0.9, w * 0.15, h * 0.1), k.a);
    st.shape(oval(x + w * 0.7, y + h * 0.9, w * 0.15, h * 0.1), k.a);
    st.shape(oval(x + w / 2, y + h * 0.68, w * 0.32, h * 0.28), k.a);
    st.shape(disc(x + w / 2, y + h * 0.3, w * 0.3), k.a);
    st.inner(oval(x + w / 2, y + h * 0.38, w * 0.13, h * 0.08), lighter(k.a, 0.4));
    st.inner(oval(x + w / 2, y + h * 0.7, w * 0.18, h * 0.15), lighter(k.a, 0.4));
    st.inner(disc(x + w / 2, y + h * 0.35, w * 0.04), palette::kOutline);
    // Passes false as the penguin does; in both cases the painter draws the nose or beak itself.
    face(st, x + w / 2, y + h * 0.27, w * 0.4, false);
    // The two halves of the bow are triangles that share one corner in the middle of the width, so
    // moving the knot means changing that corner in both.
    st.shape(poly({{x + w * 0.5, y + h * 0.52},
                   {x + w * 0.32, y + h * 0.46},
                   {x + w * 0.32, y + h * 0.58}},
                  3),
             k.b);
    st.shape(poly({{x + w * 0.5, y + h * 0.52},
                   {x + w * 0.68, y + h * 0.46},
                   {x + w * 0.68, y + h * 0.58}},
                  3),
             k.b);
    st.draw();
}

// The tail begins inside the body's outline and is drawn first, so its root is hidden. Only the
// fur follows k.a; the ears' insides, the face and the belly share one fixed skin tone that has to
// be changed in all four places together.
void monkey(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.line(
        [=](cairo_t* c) {
            cairo_move_to(c, x + w * 0.7, y + h * 0.8);
            cairo_curve_to(c, x + w, y + h * 0.8, x + w, y + h * 0.4, x + w * 0.85, y + h * 0.4);
        },
        w * 0.05, k.a);
    st.shape(oval(x + w / 2, y + h * 0.72, w * 0.26, h * 0.24), k.a);
    st.shape(disc(x + w * 0.2, y + h * 0.32, w * 0.1), k.a);
    st.shape(disc(x + w * 0.8, y + h * 0.32, w * 0.1), k.a);
    st.inner(disc(x + w * 0.2, y + h * 0.32, w * 0.05), hex(0xf2d0a0));
    st.inner(disc(x + w * 0.8, y + h * 0.32, w * 0.05), hex(0xf2d0a0));
    st.shape(disc(x + w / 2, y + h * 0.32, w * 0.28), k.a);
    st.inner(oval(x + w / 2, y + h * 0.38, w * 0.2, h * 0.16), hex(0xf2d0a0));
    face(st, x + w / 2, y + h * 0.33, w * 0.34);
    st.inner(oval(x + w / 2, y + h * 0.76, w * 0.15, h * 0.14), hex(0xf2d0a0));
    st.draw();
}

// Draws from back to front: tail and darkened far leg, then body and belly, then the near leg,
// neck and head. The arm and the plates along the back come after the parts they sit on.
void trex(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    st.shape(poly({{x + w * 0.4, y + h * 0.45}, {x, y + h * 0.88}, {x + w * 0.45, y + h * 0.7}},
                  w * 0.04),
             k.a);
    st.shape(rrect(x + w * 0.35, y + h * 0.7, w * 0.12, h * 0.3, w * 0.05), darker(k.a, 0.12));
    st.shape(oval(x + w * 0.5, y + h * 0.58, w * 0.24, h * 0.24), k.a);
    st.inner(oval(x + w * 0.58, y + h * 0.64, w * 0.12, h * 0.14), k.b);
    st.shape(rrect(x + w * 0.52, y + h * 0.7, w * 0.13, h * 0.3, w * 0.05), k.a);
    st.shape(rrect(x + w * 0.55, y + h * 0.15, w * 0.2, h * 0.42, w * 0.08), k.a);
    st.shape(rrect(x + w * 0.55, y + h * 0.04, w * 0.43, h * 0.22, h * 0.09), k.a);
    st.line(seg(x + w * 0.7, y + h * 0.5, x + w * 0.8, y + h * 0.55), w * 0.04, k.a);
    // Subtracting a share of f makes the plates climb with the back towards the head: their tips
    // are at 36%, about 26% and about 16% of the height, each a tenth of the height above its left
    // corner.
    for (double f : {0.2, 0.34, 0.48}) {
        st.shape(poly({{x + w * (f - 0.04), y + h * (0.6 - f * 0.7)},
                       {x + w * f, y + h * (0.5 - f * 0.7)},
                       {x + w * (f + 0.05), y + h * (0.6 - f * 0.6)}},
                      1),
                 k.b);
    }
    sideEye(st, x + w * 0.72, y + h * 0.11, h * 0.03);
    st.detail(seg(x + w * 0.78, y + h * 0.2, x + w * 0.95, y + h * 0.2), 2.5);
    st.draw();
}

// The antennae go in before the head, which covers their lower ends, and their yellow tips are
// drawn after each line. The single eye is built from two discs here instead of the shared face.
void alien(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    for (double side : {-1.0, 1.0}) {
        st.line(seg(x + w * (0.5 + side * 0.12), y + h * 0.15, x + w * (0.5 + side * 0.25),
                    y + h * 0.02),
                3, k.a);
        st.shape(disc(x + w * (0.5 + side * 0.25), y + h * 0.03, w * 0.05), palette::kSun);
    }
    st.shape(rrect(x + w * 0.25, y + h * 0.55, w * 0.5, h * 0.45, w * 0.2), k.a);
    st.shape(oval(x + w / 2, y + h * 0.35, w * 0.38, h * 0.24), k.a);
    st.inner(oval(x + w / 2, y + h * 0.33, w * 0.14, h * 0.11), palette::kWhite);
    st.inner(disc(x + w / 2, y + h * 0.34, w * 0.07), palette::kOutline);
    st.detail(
        [=](cairo_t* c) { cairo_arc(c, x + w / 2, y + h * 0.43, w * 0.1, M_PI * 0.2, M_PI * 0.8); },
        2.5);
    st.draw();
}

void snake(cairo_t* cr, const Box& b, const Look& k) {
    BOX;
    // Held in one function because the body and its bands must follow the same curve; the path
    // runs from the tail at the left up to the neck.
    auto body = [=](cairo_t* c) {
        cairo_move_to(c, x + w * 0.05, y + h * 0.8);
        cairo_curve_to(c, x + w * 0.3, y + h * 0.5, x + w * 0.4, y + h * 1.0, x + w * 0.6,
                       y + h * 0.75);
        cairo_curve_to(c, x + w * 0.75, y + h * 0.55, x + w * 0.7, y + h * 0.35, x + w * 0.78,
                       y + h * 0.28);
    };
    st.line(body, h * 0.18, k.a);
    const double dashes[] = {h * 0.08, h * 0.14};
    st.innerLine(
        [=](cairo_t* c) {
            // The dash is set together with the path, so it applies to the stroke that follows on
            // the same context. In a box 100 high the pattern is 8 units on and 14 off.
            cairo_set_dash(c, dashes, 2, 0);
            body(c);
        },
        h * 0.18, k.b);
    // The head comes after the body and its bands, so it covers the end of the neck; the tongue
    // then lies over the head.
    st.shape(oval(x + w * 0.82, y + h * 0.22, w * 0.14, h * 0.14), k.a);
    sideEye(st, x + w * 0.86, y + h * 0.18, h * 0.03);
    st.line(seg(x + w * 0.95, y + h * 0.25, x + w * 0.99, y + h * 0.3), 2, palette::kCoral);
    st.draw();
}

// Reuses the owl branch of bird with a changed copy of the look. The caller's variant and second
// colour are overwritten, so the belly is always a lighter shade of the feathers.
void owlNight(cairo_t* cr, const Box& b, const Look& k) {
    Look l = k;
    l.variant = 3;
    l.b = lighter(k.a, 0.4);
    bird(cr, b, l);
}

#undef BOX

}  // namespace assetgen::town
