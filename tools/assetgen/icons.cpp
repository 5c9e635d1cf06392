/*
 * Turns an icon name into a drawing. A table maps each name to a recipe that adds shapes, lines,
 * inner areas and details to a Sticker, in a box of 100 by 100 units. drawIcon finds the recipe,
 * derives two tones from the fill, moves and scales the cairo context to the target box, runs the
 * recipe and then calls draw() on the Sticker. The path helpers return functions that own their
 * points, so these do not depend on a recipe's local variables. The same table supplies the list
 * of names.
 */
#include "tools/assetgen/icons.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace assetgen {
namespace {

// Since drawIcon scales by size / 100, 5.5 units come to 11 in the caller's space at size 200.
constexpr double kOutline = 5.5;  // in glyph units (1/100 of the glyph box)

// Recipes take their colours from here so that one recipe serves any fill; the pencil tip in
// "edit" is the exception.
struct Tones {
    Rgb main;
    Rgb second;  // secondary parts: a light grey on white, a slightly darker shade otherwise
};

using Body = std::function<void(Sticker&, const Tones&)>;

double rad(double degrees) {
    return degrees * M_PI / 180.0;
}

// The points are moved into the closure, which does not change them, so the path can be replayed
// on any context.
PathFn poly(std::vector<Point> pts, double r) {
    return [pts = std::move(pts), r](cairo_t* cr) { roundedPolygon(cr, pts, r); };
}

// Leaves the path open, for strokes rather than fills. The list must hold at least one point,
// because pts[0] is read before the loop.
PathFn polyline(std::vector<Point> pts) {
    return [pts = std::move(pts)](cairo_t* cr) {
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    };
}

// A dot for eyes: a zero-length segment drawn with round caps.
PathFn dot(double x, double y) {
    return [=](cairo_t* cr) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 0.01, y);
    };
}

// Reflects about x = 50, so 86 becomes 14 and 16 becomes 84. The point order is kept, which makes
// the outline run the other way round.
std::vector<Point> mirrorX(std::vector<Point> pts) {
    for (Point& p : pts) p.x = 100 - p.x;
    return pts;
}

// Built on the first call and kept for the rest of the run, so references into it stay valid. The
// map keeps its keys sorted, which fixes the order of iconNames; a repeated name would be dropped
// without an error.
const std::map<std::string, Body>& bodies() {
    static const std::map<std::string, Body> table = {
        {"settings",
         [](Sticker& s, const Tones& t) {
             s.shape(
                 [](cairo_t* cr) {
                     std::vector<Point> pts;
                     const int teeth = 8;
                     // Each tooth owns 45 degrees, 22.5 either side of its centre. Its foot lies
                     // at radius 29 and 0.95 of that half angle (about 21.4 degrees), its tip at
                     // radius 39 and 0.45 (about 10.1 degrees). The four points go by rising
                     // angle, so the 32 points form one outline that does not cross itself, with
                     // 2.25 degrees between neighbouring feet.
                     for (int i = 0; i < teeth; ++i) {
                         const double a = i * 2 * M_PI / teeth;
                         const double half = M_PI / teeth;
                         for (auto [da, r] : {std::pair{-half * 0.95, 29.0},
                                              {-half * 0.45, 39.0},
                                              {half * 0.45, 39.0},
                                              {half * 0.95, 29.0}}) {
                             pts.push_back({50 + r * std::cos(a + da), 50 + r * std::sin(a + da)});
                         }
                     }
                     roundedPolygon(cr, pts, 3);
                     // Added to the same path as the gear, so even-odd filling leaves it as a
                     // hole.
                     circle(cr, 50, 50, 12);
                 },
                 t.main);
         }},
        {"home",
         [](Sticker& s, const Tones& t) {
             // The chimney reaches down to y 44, while the roof edge passes its sides at y 26 and
             // about 37, so its foot lies inside the house and no gap shows.
             s.shape(rrect(63, 20, 12, 24, 3), t.second);
             s.shape(
                 poly({{50, 14}, {89, 50}, {78, 50}, {78, 86}, {22, 86}, {22, 50}, {11, 50}}, 5),
                 t.main);
             s.inner(rrect(41, 58, 18, 28, 4), t.second);
             s.detail(rrect(41, 58, 18, 28, 4), 4);
         }},
        {"save",
         [](Sticker& s, const Tones& t) {
             s.shape(poly({{14, 14}, {72, 14}, {86, 28}, {86, 86}, {14, 86}}, 8), t.main);
             s.inner(rrect(30, 14, 34, 24, 3), t.second);
             s.detail(rrect(30, 14, 34, 24, 3), 3.5);
             s.detail(rrect(26, 52, 48, 28, 5), 3.5);
             s.detail(polyline({{34, 62}, {66, 62}}), 3);
             s.detail(polyline({{34, 70}, {58, 70}}), 3);
         }},
        {"reset",
         [](Sticker& s, const Tones& t) {
             // The same 200 degrees ends the arc below, so p falls on the arc's end, at about
             // (23.7, 42.4). The arc sweeps 255 degrees and leaves 105 open. Change both angles
             // together.
             const double a1 = rad(200);
             s.line([](cairo_t* cr) { cairo_arc(cr, 50, 52, 28, rad(-55), rad(200)); }, 12, t.main);
             const Point p{50 + 28 * std::cos(a1), 52 + 28 * std::sin(a1)};
             const Point tan{-std::sin(a1), std::cos(a1)};
             const Point n{std::cos(a1), std::sin(a1)};
             // The head points along the arc's direction of travel.
             s.shape(poly({{p.x - tan.x * 16, p.y - tan.y * 16},
                           {p.x + n.x * 15 + tan.x * 3, p.y + n.y * 15 + tan.y * 3},
                           {p.x - n.x * 15 + tan.x * 3, p.y - n.y * 15 + tan.y * 3}},
                          3),
                     t.main);
         }},
        {"camera",
         [](Sticker& s, const Tones& t) {
             // The hump goes down to y 34 and the body starts at y 30, so they overlap instead of
             // meeting at an edge.
             s.shape(poly({{34, 20}, {60, 20}, {66, 34}, {28, 34}}, 4), t.second);
             s.shape(rrect(10, 30, 80, 54, 12), t.main);
             s.inner(disc(50, 57, 18), t.second);
             s.detail(disc(50, 57, 18), 4.5);
             s.inner(disc(50, 57, 9), t.main);
             s.inner(disc(76, 41, 4.5), t.second);
         }},
        {"share",
         [](Sticker& s, const Tones& t) {
             s.line(polyline({{68, 26}, {32, 50}, {68, 74}}), 7, t.main);
             // These centres repeat the corners of the line above; move them together or the discs
             // leave the joints.
             for (Point c : {Point{68, 26}, Point{32, 50}, Point{68, 74}}) {
                 s.shape(disc(c.x, c.y, 13), t.main);
             }
         }},
        {"arrow_right",
         [](Sticker& s, const Tones& t) {
             s.shape(
                 poly({{16, 39}, {48, 39}, {48, 18}, {86, 50}, {48, 82}, {48, 61}, {16, 61}}, 6),
                 t.main);
         }},
        {"arrow_left",
         [](Sticker& s, const Tones& t) {
             // The same points as arrow_right, mirrored, so an edit to one list belongs in the
             // other too.
             s.shape(
                 poly(mirrorX(
                          {{16, 39}, {48, 39}, {48, 18}, {86, 50}, {48, 82}, {48, 61}, {16, 61}}),
                      6),
                 t.main);
         }},
        {"close",
         [](Sticker& s, const Tones& t) {
             s.line(polyline({{27, 27}, {73, 73}}), 17, t.main);
             s.line(polyline({{73, 27}, {27, 73}}), 17, t.main);
         }},
        {"check",
         [](Sticker& s, const Tones& t) {
             s.line(polyline({{20, 52}, {41, 73}, {80, 30}}), 17, t.main);
         }},
        {"plus",
         [](Sticker& s, const Tones& t) {
             s.line(polyline({{50, 20}, {50, 80}}), 17, t.main);
             s.line(polyline({{20, 50}, {80, 50}}), 17, t.main);
         }},
        {"trash",
         [](Sticker& s, const Tones& t) {
             s.shape(rrect(38, 12, 24, 14, 5), t.second);
             s.shape(poly({{22, 36}, {78, 36}, {72, 88}, {28, 88}}, 7), t.main);
             s.shape(rrect(14, 24, 72, 12, 5), t.main);
             for (double x : {39.0, 50.0, 61.0}) s.detail(polyline({{x, 48}, {x, 76}}), 4);
         }},
        {"edit",
         [](Sticker& s, const Tones& t) {
             // The pencil is laid out flat along the x axis around the origin, then turned about
             // the glyph's centre. Its tip at (-46, 0) lands at about (17.5, 82.5), the lower
             // left.
             auto rotated = [](PathFn body) {
                 return [body](cairo_t* cr) {
                     cairo_save(cr);
                     cairo_translate(cr, 50, 50);
                     cairo_rotate(cr, rad(-45));
                     body(cr);
                     // The path is not part of the state that cairo saves, so the points keep
                     // their rotated places while the matrix returns to what the caller had.
                     cairo_restore(cr);
                 };
             };
             s.shape(rotated(rrect(20, -12, 20, 24, 5)), t.second);
             s.shape(rotated(poly({{-26, -12}, {24, -12}, {24, 12}, {-26, 12}, {-46, 0}}, 3)),
                     t.main);
             s.detail(rotated(polyline({{-26, -12}, {-26, 12}})), 3.5);
             // At x = -38 the sharpened end is 4.8 units high on each side of the axis, so 4.5
             // keeps the lead just inside it. The colour is fixed and does not follow the fill.
             s.inner(rotated(poly({{-38, -4.5}, {-46, 0}, {-38, 4.5}}, 1)), palette::kOutline);
         }},
        {"flip",
         [](Sticker& s, const Tones& t) {
             s.shape(poly({{42, 22}, {42, 78}, {10, 78}}, 5), t.main);
             s.shape(poly({{58, 22}, {58, 78}, {90, 78}}, 5), t.second);
             s.detail(
                 [](cairo_t* cr) {
                     const double dash[] = {7, 8};
                     // The dash is context state, not part of the path: it acts on the stroke made
                     // after this function returns. Nothing here resets it; drawIcon's final
                     // cairo_restore drops it at the latest.
                     cairo_set_dash(cr, dash, 2, 0);
                     cairo_move_to(cr, 50, 12);
                     cairo_line_to(cr, 50, 90);
                 },
                 4);
         }},
        {"layer_front",
         [](Sticker& s, const Tones& t) {
             s.shape(rrect(12, 12, 48, 48, 9), t.second);
             s.shape(rrect(38, 38, 50, 50, 9), t.main);
             // The squares overlap from 38 to 60 on both axes; tracing the front one again marks
             // its edge there.
             s.detail(rrect(38, 38, 50, 50, 9), kOutline);
         }},
        {"stickers_show",
         [](Sticker& s, const Tones& t) {
             s.shape([](cairo_t* cr) { star(cr, 40, 58, 32, 15, 5, 0, 5); }, t.main);
             s.line(polyline({{64, 28}, {76, 16}, {88, 28}}), 8, t.main);
         }},
        {"stickers_hide",
         [](Sticker& s, const Tones& t) {
             s.shape([](cairo_t* cr) { star(cr, 40, 58, 32, 15, 5, 0, 5); }, t.main);
             // The chevron of stickers_show with y 16 and 28 exchanged, so it points down instead
             // of up.
             s.line(polyline({{64, 16}, {76, 28}, {88, 16}}), 8, t.main);
         }},
        {"avatar_mode",
         [](Sticker& s, const Tones& t) {
             s.shape(
                 [](cairo_t* cr) {
                     cairo_move_to(cr, 16, 88);
                     // The control points next to (50, 58) share its height, so the two mirrored
                     // curves join without a kink.
                     cairo_curve_to(cr, 16, 64, 32, 58, 50, 58);
                     cairo_curve_to(cr, 68, 58, 84, 64, 84, 88);
                     cairo_close_path(cr);
                 },
                 t.second);
             s.shape(disc(50, 34, 21), t.main);
             s.detail(dot(42, 32), 6);
             s.detail(dot(58, 32), 6);
             // Angles grow clockwise on screen because y points down, so 30 to 150 degrees passes
             // below the centre and gives a smile.
             s.detail([](cairo_t* cr) { cairo_arc(cr, 50, 37, 9, rad(30), rad(150)); }, 4);
         }},
        {"world_mode",
         [](Sticker& s, const Tones& t) {
             s.shape(rrect(21, 52, 12, 34, 4), t.second);
             // Separate circles, not one path: overlaps would cut holes under even-odd filling.
             for (auto [x, y, r] : {std::tuple{27.0, 28.0, 15.0},
                                    {16.0, 43.0, 12.0},
                                    {38.0, 43.0, 12.0},
                                    {27.0, 46.0, 12.0}}) {
                 s.shape(disc(x, y, r), t.main);
             }
             s.shape(
                 poly({{66, 36}, {91, 58}, {85, 58}, {85, 86}, {47, 86}, {47, 58}, {41, 58}}, 4),
                 t.main);
             s.inner(rrect(59, 64, 14, 22, 3), t.second);
             s.detail(rrect(59, 64, 14, 22, 3), 3.5);
         }},
        {"music",
         [](Sticker& s, const Tones& t) {
             // The second note is the first moved 38 right and 8 up, stem and head alike; keep
             // that offset when changing either.
             s.line(polyline({{42, 72}, {42, 26}}), 8, t.main);
             s.line(polyline({{80, 64}, {80, 18}}), 8, t.main);
             s.shape(poly({{38, 22}, {84, 12}, {84, 30}, {38, 40}}, 3), t.main);
             s.shape([](cairo_t* cr) { ellipse(cr, 31, 74, 14, 11); }, t.main);
             s.shape([](cairo_t* cr) { ellipse(cr, 69, 66, 14, 11); }, t.main);
         }},
        {"vibration",
         [](Sticker& s, const Tones& t) {
             s.shape(rrect(33, 14, 34, 72, 8), t.main);
             s.inner(rrect(39, 22, 22, 48, 3), t.second);
             s.line(polyline({{20, 30}, {12, 40}, {20, 50}, {12, 60}, {20, 70}}), 5, t.main);
             s.line(polyline({{80, 30}, {88, 40}, {80, 50}, {88, 60}, {80, 70}}), 5, t.main);
         }},
        {"star",
         [](Sticker& s, const Tones& t) {
             s.shape([](cairo_t* cr) { star(cr, 50, 54, 40, 18, 5, 0, 5); }, t.main);
         }},
        {"picture",
         [](Sticker& s, const Tones& t) {
             s.shape(rrect(12, 18, 76, 64, 9), t.main);
             s.inner(poly({{20, 74}, {42, 44}, {56, 62}, {64, 52}, {80, 74}}, 3), t.second);
             s.inner(disc(66, 34, 7), t.second);
         }},
        {"aspect_16x9",
         [](Sticker& s, const Tones& t) {
             s.shape(
                 [](cairo_t* cr) {
                     // Two outlines in one path leave a frame under even-odd filling. The inner
                     // one is inset by 10 on each side (84 - 20 = 64, 47 - 20 = 27), and 84 by 47
                     // is close to 16:9. aspect_1x1 works the same way with 58 and 38.
                     roundedRect(cr, 8, 27, 84, 47, 9);
                     roundedRect(cr, 18, 37, 64, 27, 3);
                 },
                 t.main);
         }},
        {"aspect_1x1",
         [](Sticker& s, const Tones& t) {
             s.shape(
                 [](cairo_t* cr) {
                     roundedRect(cr, 21, 21, 58, 58, 9);
                     roundedRect(cr, 31, 31, 38, 38, 3);
                 },
                 t.main);
         }},
    };
    return table;
}

}  // namespace

// Copies the table's keys once, in alphabetical order. Each name returned is one that drawIcon
// accepts.
const std::vector<std::string>& iconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, body] : bodies()) n.push_back(name);
        return n;
    }();
    return names;
}

void drawIcon(cairo_t* cr, const std::string& name, double x, double y, double size, Rgb fill) {
    const auto it = bodies().find(name);
    // Thrown before cairo_save, so an unknown name leaves the context as it was.
    if (it == bodies().end()) throw std::runtime_error("no icon named " + name);
    // All three channels must pass, so a full yellow (1, 1, 0) is not white. White gets a fixed
    // grey as its second tone; other fills are mixed with the outline colour.
    const bool white = fill.r > 0.99 && fill.g > 0.99 && fill.b > 0.99;
    const Tones tones{fill, white ? palette::kTintMid : mix(fill, palette::kOutline, 0.18)};
    cairo_save(cr);
    // Translating first keeps x and y in the caller's units. At size 48 the glyph's centre (50,
    // 50) lands at (x + 24, y + 24).
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 100.0, size / 100.0);
    Sticker sticker(cr, kOutline);
    it->second(sticker, tones);
    sticker.draw();
    cairo_restore(cr);
}

}  // namespace assetgen
