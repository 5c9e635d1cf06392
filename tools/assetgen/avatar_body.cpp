/*
 * Turns the measurements of an Anatomy into cairo paths and paints the bare figure from them.
 * Torso and legs are rows of centre and half width, which profilePath samples into one rounded
 * outline. Arms are polylines measured by length, and hands and feet are ellipses. Measurements
 * describe the picture's left side, and `side` carries them over to the right. The paint functions
 * collect shapes in a Sticker and draw it, and paintBareBody orders its stickers so that later
 * parts cover the joins of earlier ones.
 */
#include "tools/assetgen/avatar_body.h"

#include <algorithm>
#include <cmath>

namespace assetgen::avatar {
namespace {

// The widest gap between two sampled rows of an outline, in design units.
constexpr double kStep = 4;

// Needs at least one key, with y increasing. Outside the keys the nearest end row holds. Between
// half widths 32 at y 310 and 36 at y 344, y 318.5 gives t 0.25, eased to 0.15625, and so a half
// width of 32.625.
ProfileKey profileAt(const std::vector<ProfileKey>& keys, double y) {
    if (y <= keys.front().y) return {y, keys.front().cx, keys.front().half};
    for (size_t i = 1; i < keys.size(); ++i) {
        const ProfileKey& a = keys[i - 1];
        const ProfileKey& b = keys[i];
        if (y > b.y) continue;
        double t = (y - a.y) / std::max(1e-6, b.y - a.y);
        t = t * t * (3 - 2 * t);  // eased, so rows meet without corners
        return {y, a.cx + (b.cx - a.cx) * t, a.half + (b.half - a.half) * t};
    }
    return {y, keys.back().cx, keys.back().half};
}

}  // namespace

// With the middle at 180, x 148 becomes 212.
Point mirror(Point p) {
    return {2 * kMidX - p.x, p.y};
}

Point sided(Point p, int side) {
    return side < 0 ? p : mirror(p);
}

void profilePath(cairo_t* cr, const std::vector<ProfileKey>& keys, double grow, double y0,
                 double y1, double round) {
    std::vector<Point> left, right;
    // A stretch of 34 units takes 9 steps and so 10 rows. At least two steps are made, so a short
    // stretch still has a row between its ends.
    const int steps = std::max(2, static_cast<int>(std::ceil((y1 - y0) / kStep)));
    for (int i = 0; i <= steps; ++i) {
        const double y = y0 + (y1 - y0) * i / steps;
        const ProfileKey k = profileAt(keys, y);
        left.push_back({k.cx - k.half - grow, y});
        right.push_back({k.cx + k.half + grow, y});
    }
    // The ends are pulled out by the growth too, so a garment covers the tips of what it dresses.
    left.front().y -= grow;
    right.front().y -= grow;
    left.back().y += grow;
    right.back().y += grow;
    // Down the left edge and back up the right, so the points form one loop that does not cross
    // itself.
    std::vector<Point> pts = left;
    pts.insert(pts.end(), right.rbegin(), right.rend());
    roundedPolygon(cr, pts, round);
}

std::vector<ProfileKey> torsoKeys(const Anatomy& a) {
    // An extra row between neck and shoulder shapes the slope. With the default figure it lies at
    // y 249.9 with half width 32.2, which is 80 percent of the way from 17 to 36.
    const double shoulderTop = a.neckY + (a.shoulderY - a.neckY) * 0.45;
    return {
        {a.neckY, kMidX, a.neckHalf},
        {shoulderTop, kMidX, a.neckHalf + (a.shoulderHalf - a.neckHalf) * 0.8},
        {a.shoulderY, kMidX, a.shoulderHalf},
        {a.waistY, kMidX, a.waistHalf},
        {a.hipY, kMidX, a.hipHalf},
        {a.crotchY, kMidX, a.hipHalf - 3},
    };
}

double torsoHalf(const Anatomy& a, double y) {
    return profileAt(torsoKeys(a), y).half;
}

// kneeX and ankleX are stored for the left side, so kMidX minus them is the distance from the
// middle, and `s` picks the direction: knee 164 becomes 196 on the right. The default left thigh
// is centred at 162 with half width 19 and reaches 181, just past the middle, so the two legs
// overlap there and leave no gap.
std::vector<ProfileKey> legKeys(const Anatomy& a, int side) {
    const double s = side;
    const double thighX = kMidX + s * a.hipHalf * 0.5;
    return {
        {a.hipY - 10, thighX, a.hipHalf * 0.5 + 1},
        {a.crotchY + 6, kMidX + s * (a.hipHalf * 0.45 + (kMidX - a.kneeX)) * 0.5,
         (a.hipHalf * 0.5 + a.kneeHalf) * 0.5 + 1},
        {a.kneeY, kMidX + s * (kMidX - a.kneeX), a.kneeHalf},
        {a.ankleY, kMidX + s * (kMidX - a.ankleX), a.ankleHalf},
    };
}

void torsoPath(cairo_t* cr, const Anatomy& a, double grow, double y0, double y1) {
    profilePath(cr, torsoKeys(a), grow, y0, y1, 8);
}

void legPath(cairo_t* cr, const Anatomy& a, int side, double grow, double y0, double y1) {
    profilePath(cr, legKeys(a, side), grow, y0, y1, 6);
}

std::vector<Point> armPoints(const Anatomy& a, int side) {
    return {sided(a.shoulder, side), sided(a.elbow, side), sided(a.wrist, side)};
}

// Needs at least one point. For (0,0), (30,0), (30,10) the length is 40: t 0.5 gives (20,0), and t
// 0.875 wants 35, of which 5 remain after the first segment, giving (30,5).
Point polylineAt(const std::vector<Point>& pts, double t) {
    double total = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    }
    double want = std::clamp(t, 0.0, 1.0) * total;
    for (size_t i = 1; i < pts.size(); ++i) {
        const double len = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        // The last segment takes whatever is left, so rounding cannot run past the end. A segment
        // of no length yields its start instead of dividing by zero.
        if (want <= len || i + 1 == pts.size()) {
            const double k = len > 0 ? std::min(1.0, want / len) : 0;
            return {pts[i - 1].x + (pts[i].x - pts[i - 1].x) * k,
                    pts[i - 1].y + (pts[i].y - pts[i - 1].y) * k};
        }
        want -= len;
    }
    return pts.back();
}

void polylinePath(cairo_t* cr, const std::vector<Point>& pts, double t0, double t1) {
    double total = 0;
    std::vector<double> at{0};
    for (size_t i = 1; i < pts.size(); ++i) {
        total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        at.push_back(total);
    }
    const Point start = polylineAt(pts, t0);
    cairo_move_to(cr, start.x, start.y);
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        // Only corners strictly inside the stretch are added. One that falls exactly on an end is
        // already drawn as the start or end point.
        if (at[i] > t0 * total && at[i] < t1 * total) cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    const Point end = polylineAt(pts, t1);
    cairo_line_to(cr, end.x, end.y);
}

void handPath(cairo_t* cr, const Anatomy& a, int side, double grow) {
    const Point h = sided(a.hand, side);
    ellipse(cr, h.x, h.y, a.handR + grow, a.handR * 1.05 + grow);
}

void footPath(cairo_t* cr, const Anatomy& a, int side, double grow) {
    const Point f = sided(a.foot, side);
    ellipse(cr, f.x, f.y, a.footRx + grow, a.footRy + grow);
}

void paintHands(cairo_t* cr, const Anatomy& a, const Skin& skin) {
    Sticker s(cr, kLine);
    for (int side : {-1, 1}) {
        const Point h = sided(a.hand, side);
        if (a.hands == HandStyle::Claw) {
            // With a hand radius of 12, the middle claw runs from 8.8 to 17.8 below the hand's
            // centre and the hand ends at 12.6. The claws are added before the hand, so that it
            // can cover their tops.
            for (int i = -1; i <= 1; ++i) {
                const double x = h.x + i * a.handR * 0.55;
                const double y = h.y + a.handR * 0.9;
                // The loop's own values are captured by copy, so the path stays valid even if it
                // is traced as late as draw().
                s.shape(
                    [=](cairo_t* c) {
                        roundedPolygon(c, {{x - 3.5, y - 2}, {x + 3.5, y - 2}, {x, y + 7}}, 1.5);
                    },
                    palette::kWhite);
            }
        }
        s.shape([&a, side](cairo_t* c) { handPath(c, a, side); }, skin.base);
        if (a.hands == HandStyle::Paw) {
            for (int i = -1; i <= 1; ++i) {
                s.inner([=](cairo_t* c) { ellipse(c, h.x + i * 5.5, h.y + 5, 2.6, 2.2); },
                        skin.deep);
            }
        } else {
            // Subtracting side * 3 moves the spot towards the middle of the figure on both hands.
            s.inner([=](cairo_t* c) { ellipse(c, h.x - side * 3, h.y - 4, 4, 3); }, skin.base, 0.8);
        }
    }
    s.draw();
}

void paintBareBody(cairo_t* cr, const Anatomy& a, const Skin& skin) {
    Sticker legs(cr, kLine);
    for (int side : {-1, 1}) {
        // The leg starts 10 above the hips, well inside the torso drawn after it, so the join
        // stays hidden.
        legs.gradient([&a, side](cairo_t* c) { legPath(c, a, side, 0, a.hipY - 10, a.ankleY + 2); },
                      skin.base, skin.shade, a.hipY, a.ankleY);
        legs.shape([&a, side](cairo_t* c) { footPath(c, a, side); }, skin.base);
    }
    legs.draw();

    Sticker torso(cr, kLine);
    // The path begins 8 above the first torso key, where profileAt keeps the neck's width, so the
    // neck continues straight up.
    torso.gradient([&a](cairo_t* c) { torsoPath(c, a, 0, a.neckY - 8, a.crotchY); }, skin.base,
                   skin.shade, a.neckY, a.crotchY);
    torso.inner([&a](cairo_t* c) { ellipse(c, kMidX, a.neckY + 2, a.neckHalf - 2, 7); }, skin.deep,
                0.7);
    torso.draw();

    Sticker arms(cr, kLine);
    for (int side : {-1, 1}) {
        arms.line([&a, side](cairo_t* c) { polylinePath(c, armPoints(a, side)); }, a.armW,
                  skin.base);
    }
    arms.draw();
    // Hands come last so that they cover the wrist ends of the arm lines.
    paintHands(cr, a, skin);
}

}  // namespace assetgen::avatar
