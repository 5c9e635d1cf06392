// Loading pictures: small cheerful scenes shown while a scene loads, numbered from 01 because
// the game asks for them in order and starts again at 01 after the last.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/draw.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

// Paints each scene on its own canvas, from back to front, and saves it as a numbered sprite. The
// scene functions call small helpers for sky, clouds, hills, houses and plants; most helpers
// collect their shapes in a Sticker and paint them with draw, so whatever is called later covers
// what came before. One random generator is passed through a scene, so adding or moving a call
// that uses it shifts the later random details of that scene. Each scene has its own seed, which
// leaves the others unchanged.
constexpr int kW = 512;
constexpr int kH = 288;
constexpr double kLine = 3.5;

// Covers the whole canvas, so it has to come first in a scene. The blend is finished at 70 percent
// of the height, about y = 202, near where the land or sea begins.
void sky(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, top, bottom, 0, kH * 0.7);
}

void cloud(cairo_t* cr, double x, double y, double size, Rng& rng) {
    Sticker s(cr, kLine);
    const double k = size;
    s.shape([=](cairo_t* c) { roundedRect(c, x - k, y - k * 0.2, 2 * k, k * 0.7, k * 0.35); },
            palette::kWhite);
    // The radii are drawn once, outside the lambdas, so the outline is the same however often a
    // path function runs.
    const double bumpA = rng.range(0.45, 0.6), bumpB = rng.range(0.55, 0.7);
    s.shape([=](cairo_t* c) { circle(c, x - k * 0.4, y - k * 0.15, k * bumpA); }, palette::kWhite);
    s.shape([=](cairo_t* c) { circle(c, x + k * 0.3, y - k * 0.3, k * bumpB); }, palette::kWhite);
    s.draw();
}

void sun(cairo_t* cr, double x, double y, double r) {
    Sticker s(cr, kLine);
    for (int i = 0; i < 10; ++i) {
        // Ten rays, 36 degrees apart. They start at 1.35 radii and leave a gap around the disc:
        // for r = 30 they run from 40.5 to 49.5.
        const double a = i * M_PI / 5;
        s.line(
            [=](cairo_t* c) {
                cairo_move_to(c, x + std::cos(a) * r * 1.35, y + std::sin(a) * r * 1.35);
                cairo_line_to(c, x + std::cos(a) * r * 1.65, y + std::sin(a) * r * 1.65);
            },
            6, palette::kSun);
    }
    s.shape([=](cairo_t* c) { circle(c, x, y, r); }, palette::kSun);
    s.inner([=](cairo_t* c) { circle(c, x - r * 0.3, y - r * 0.3, r * 0.35); }, hex(0xfff3a8));
    s.draw();
}

void hill(cairo_t* cr, double y, double amplitude, double phase, Rgb top, Rgb bottom) {
    Sticker s(cr, kLine);
    s.gradient(
        [=](cairo_t* c) {
            // The sides and the bottom lie 10 pixels outside the canvas, so only the wavy top edge
            // shows its outline. One full wave is about 565 pixels long, a little more than the
            // picture is wide, and phase chooses which part of it is seen.
            cairo_move_to(c, -10, kH + 10);
            for (int x = -10; x <= kW + 10; x += 8) {
                cairo_line_to(c, x, y + amplitude * std::sin(x / 90.0 + phase));
            }
            cairo_line_to(c, kW + 10, kH + 10);
            cairo_close_path(c);
        },
        top, bottom, y - amplitude, kH);
    s.draw();
}

// The left wall is at x and the ground at base; everything else scales with w. The wall goes 4
// below base so that it sinks into the ground. For w = 70 the wall is 56 high and the roof peak
// stands 38.5 above it.
void house(cairo_t* cr, double x, double base, double w, Rgb wall, Rgb roof) {
    const double h = w * 0.8;
    Sticker s(cr, kLine);
    s.shape([=](cairo_t* c) { roundedRect(c, x, base - h, w, h + 4, 4); }, wall);
    s.shape(
        [=](cairo_t* c) {
            roundedPolygon(c,
                           {{x - w * 0.15, base - h + 2},
                            {x + w / 2, base - h - w * 0.55},
                            {x + w * 1.15, base - h + 2}},
                           5);
        },
        roof);
    s.inner([=](cairo_t* c) { roundedRect(c, x + w * 0.38, base - h * 0.5, w * 0.24, h * 0.5, 3); },
            palette::kWood);
    // The windows end at 0.55 h above the ground, just over the door, whose top is at 0.5 h.
    s.inner([=](cairo_t* c) { roundedRect(c, x + w * 0.1, base - h * 0.8, w * 0.2, w * 0.2, 3); },
            hex(0xbfe8ff));
    s.inner([=](cairo_t* c) { roundedRect(c, x + w * 0.7, base - h * 0.8, w * 0.2, w * 0.2, 3); },
            hex(0xbfe8ff));
    s.draw();
}

void tree(cairo_t* cr, double x, double base, double size, Rng& rng) {
    Sticker s(cr, kLine);
    s.shape([=](cairo_t* c) { roundedRect(c, x - size * 0.12, base - size, size * 0.24, size, 3); },
            palette::kWood);
    // Only one number is taken from the shared generator, and the path function restarts its own
    // generator from it on each run. Drawing from rng inside the lambda would give a different
    // crown on every run and shift the details that follow.
    const std::uint64_t seed = rng.next();
    s.shape(
        [=](cairo_t* c) {
            Rng local(seed);
            blob(c, x, base - size * 1.1, size * 0.55, size * 0.5, 5, 0.12, local);
        },
        palette::kGrassDeep);
    s.inner([=](cairo_t* c) { circle(c, x - size * 0.18, base - size * 1.25, size * 0.14); },
            palette::kGrass);
    s.draw();
}

void flower(cairo_t* cr, double x, double y, Rgb petals) {
    Sticker s(cr, 2.5);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        // Petal centres are about 7 apart and the petals 10 wide, so neighbours overlap and leave
        // no gaps in the ring.
        s.shape([=](cairo_t* c) { circle(c, x + 6 * std::cos(a), y + 6 * std::sin(a), 5); },
                petals);
    }
    s.shape([=](cairo_t* c) { circle(c, x, y, 4); }, palette::kSun);
    s.draw();
}

// Sunny town: hills, houses and trees.
void townScene(cairo_t* cr, Rng& rng) {
    sky(cr, hex(0x7cc8ff), hex(0xd8f1ff));
    sun(cr, 430, 62, 30);
    cloud(cr, 110, 60, 42, rng);
    cloud(cr, 300, 42, 30, rng);
    hill(cr, 190, 14, 0.5, hex(0xa8e69a), hex(0x86d37a));
    house(cr, 90, 212, 70, hex(0xfff6df), palette::kCoral);
    house(cr, 300, 206, 58, hex(0xe9f6ff), palette::kGrape);
    tree(cr, 220, 210, 48, rng);
    tree(cr, 410, 214, 56, rng);
    // The front hill comes after the houses and trees, and its crest, between 222 and 242, stays
    // below their bases. The flowers need it painted first, as they grow on it.
    hill(cr, 232, 10, 2.0, palette::kGrass, palette::kGrassDeep);
    const Rgb colours[] = {palette::kPink, palette::kCoral, palette::kWhite, palette::kGrape};
    for (int i = 0; i < 9; ++i) {
        flower(cr, 30 + i * 56 + rng.range(-10, 10), 256 + rng.range(-8, 12), colours[i % 4]);
    }
}

// Seaside: waves, sand, a sailboat and a starfish.
void seaScene(cairo_t* cr, Rng& rng) {
    sky(cr, hex(0x9fd8ff), hex(0xfff1d6));
    sun(cr, 86, 70, 28);
    cloud(cr, 260, 54, 36, rng);
    cloud(cr, 420, 80, 28, rng);
    {
        Sticker s(cr, kLine);
        s.gradient(
            [](cairo_t* c) {
                cairo_move_to(c, -10, 180);
                for (int x = -10; x <= kW + 10; x += 4) {
                    // The surface moves between 171 and 181. This wave is much shorter than a
                    // hill's, about 113 pixels, hence the finer step of 4.
                    cairo_line_to(c, x, 176 + 5 * std::sin(x / 18.0));
                }
                cairo_line_to(c, kW + 10, kH + 10);
                cairo_line_to(c, -10, kH + 10);
                cairo_close_path(c);
            },
            hex(0x5ec2f2), hex(0x2f8fd6), 170, 240);
        s.draw();
    }
    {
        // The boat bobs on the horizon.
        Sticker s(cr, kLine);
        // The sails end at 168 and the hull starts at 172, reaching down to 194. As the sea is
        // already painted, the hull covers the waterline.
        s.shape(
            [](cairo_t* c) {
                roundedPolygon(c, {{318, 98}, {318, 168}, {370, 168}}, 4);
            },
            palette::kWhite);
        s.shape(
            [](cairo_t* c) {
                roundedPolygon(c, {{310, 112}, {310, 168}, {272, 168}}, 4);
            },
            palette::kCoral);
        s.shape(
            [](cairo_t* c) {
                roundedPolygon(c, {{262, 172}, {382, 172}, {364, 194}, {280, 194}}, 6);
            },
            palette::kSun);
        s.line(
            [](cairo_t* c) {
                cairo_move_to(c, 314, 92);
                cairo_line_to(c, 314, 172);
            },
            4, palette::kWood);
        s.draw();
    }
    for (int i = 0; i < 6; ++i) {
        const double x = 20 + i * 90 + rng.range(0, 30);
        const double y = 200 + rng.range(0, 20);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_set_line_width(cr, 3);
        // Angles run clockwise on the canvas because y points down, so 1.1 to 1.9 pi is the upper
        // part of the circle, a small crest. The stroke clears the path; otherwise the next arc
        // would be joined to this one by a line.
        cairo_arc(cr, x, y, 10, M_PI * 1.1, M_PI * 1.9);
        cairo_stroke(cr);
    }
    // The beach is painted over the lower part of the sea. Its edge lies between 238 and 254,
    // below the foam.
    hill(cr, 246, 8, 1.0, palette::kSand, hex(0xeec27a));
    {
        Sticker s(cr, kLine);
        s.shape([](cairo_t* c) { star(c, 420, 262, 20, 9, 5, 0.3, 4); }, palette::kOrange);
        s.line(
            [](cairo_t* c) {
                cairo_move_to(c, 110, 270);
                cairo_line_to(c, 128, 196);
            },
            4, palette::kWood);
        // The canopy is added after the pole, whose top end at y = 196 lies inside it.
        s.shape(
            [](cairo_t* c) {
                cairo_move_to(c, 84, 212);
                cairo_curve_to(c, 90, 170, 160, 170, 172, 206);
                cairo_close_path(c);
            },
            palette::kPink);
        s.draw();
    }
}

// Balloon park: a rainbow, balloons and a kite over the trees.
void parkScene(cairo_t* cr, Rng& rng) {
    sky(cr, hex(0xb8e3ff), hex(0xfde7f3));
    {
        const Rgb bands[] = {palette::kCoral, palette::kOrange, palette::kSun,
                             palette::kGrass, palette::kSky,    palette::kGrape};
        cairo_set_line_width(cr, 10);
        for (int i = 0; i < 6; ++i) {
            setColor(cr, bands[i], 0.75);
            // The radii shrink by 10, the same as the line width, so the bands touch without a
            // gap. The half circle ends at y = 260, below the hill painted later, which hides its
            // feet.
            cairo_arc(cr, 256, 260, 200 - i * 10, M_PI, 2 * M_PI);
            cairo_stroke(cr);
        }
    }
    cloud(cr, 70, 240 - 20, 40, rng);
    cloud(cr, 450, 222, 40, rng);
    const Rgb balloons[] = {palette::kCoral, palette::kSun, palette::kSky, palette::kPink};
    for (int i = 0; i < 4; ++i) {
        // Centres are 92 apart and shift by at most 12 each, so they stay at least 68 apart and
        // the 44-wide balloons cannot touch.
        const double x = 120 + i * 92 + rng.range(-12, 12);
        const double y = 70 + rng.range(0, 50);
        Sticker s(cr, kLine);
        s.line(
            [=](cairo_t* c) {
                cairo_move_to(c, x, y + 30);
                cairo_curve_to(c, x - 8, y + 60, x + 8, y + 80, x, y + 110);
            },
            2, palette::kOutline);
        s.shape([=](cairo_t* c) { ellipse(c, x, y, 22, 28); }, balloons[i]);
        s.inner([=](cairo_t* c) { ellipse(c, x - 8, y - 10, 6, 9); }, palette::kWhite, 0.6);
        s.draw();
    }
    {
        Sticker s(cr, kLine);
        s.shape(
            [](cairo_t* c) {
                roundedPolygon(c, {{46, 40}, {70, 70}, {46, 110}, {22, 70}}, 4);
            },
            palette::kGrape);
        // Two separate strokes in one path: the second move_to lifts the pen between the upright
        // and the cross strut.
        s.detail(
            [](cairo_t* c) {
                cairo_move_to(c, 46, 40);
                cairo_line_to(c, 46, 110);
                cairo_move_to(c, 22, 70);
                cairo_line_to(c, 70, 70);
            },
            2.5);
        s.line(
            [](cairo_t* c) {
                // The tail starts at the kite's lowest corner, so move both together.
                cairo_move_to(c, 46, 110);
                cairo_curve_to(c, 30, 140, 70, 160, 56, 190);
            },
            2.5, palette::kWhite);
        s.draw();
    }
    hill(cr, 222, 12, 3.0, palette::kGrass, palette::kGrassDeep);
    for (double x : {40.0, 470.0}) tree(cr, x, 240, 44, rng);
    const Rgb colours[] = {palette::kSun, palette::kPink, palette::kWhite, palette::kCoral};
    for (int i = 0; i < 8; ++i) {
        flower(cr, 80 + i * 50 + rng.range(-8, 8), 252 + rng.range(-6, 14), colours[i % 4]);
    }
}

void emitLoading(Emitter& out) {
    // The position in this list decides the file number, so a new scene goes at the end to keep
    // the existing numbers.
    const std::vector<std::function<void(cairo_t*, Rng&)>> scenes = {townScene, seaScene,
                                                                     parkScene};
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        Canvas c(kW, kH);
        // A seed of its own for each scene, so editing one does not alter the random details of
        // the next.
        Rng rng(0x10ad + i);
        scenes[i](c.cr(), rng);
        const std::string number = std::to_string(i + 1);
        // Pads to two digits: 3 becomes 03 and 10 stays 10. The min keeps the unsigned subtraction
        // from wrapping around once a number has three digits.
        out.sprite("loading/loading_" +
                       std::string(2 - std::min<std::size_t>(2, number.size()), '0') + number,
                   c);
    }
}

}  // namespace

ASSETGEN_FAMILY("loading", emitLoading);

}  // namespace assetgen
