/*
 * Builds cairo paths for basic shapes and paints them as layered stickers with a common outline
 * and an optional soft shadow. The shape functions only add to the current path, so they can be
 * wrapped as path functions and replayed. A sticker stores its parts in call order and paints
 * nothing until it is drawn; then the shadow, the outline and the parts go down in that sequence.
 * The same outline routine serves both the shadow's mask and the visible outline, and the mask is
 * blurred by repeated box passes over its pixels.
 */
#include "tools/assetgen/draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// One box-blur pass along rows (step 1) or columns (step = stride) of an 8-bit mask.
void boxPass(unsigned char* data, int count, int length, int lineStep, int step, int radius) {
    // Results overwrite the mask in place, so each line is copied first; otherwise the sum would
    // take in values already blurred.
    std::vector<unsigned char> line(length);
    for (int l = 0; l < count; ++l) {
        unsigned char* base = data + l * lineStep;
        for (int i = 0; i < length; ++i) line[i] = base[i * step];
        int sum = 0;
        const int window = 2 * radius + 1;
        for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, length - 1)];
        for (int i = 0; i < length; ++i) {
            base[i * step] = static_cast<unsigned char>(sum / window);
            // Slides the window one pixel on, so the cost per pixel does not depend on the radius.
            sum += line[std::clamp(i + radius + 1, 0, length - 1)];
            sum -= line[std::clamp(i - radius, 0, length - 1)];
        }
    }
}

// Three box passes each way approximate a Gaussian.
void blurMask(cairo_surface_t* mask, double blur) {
    // A blur of 6 gives radius 2, a window of 5 pixels. The minimum of 1 means even a blur of 0
    // softens the edge a little.
    const int radius = std::max(1, static_cast<int>(std::lround(blur / 3.0)));
    // Cairo requires a flush before its pixels are touched directly, and a dirty mark afterwards
    // so that it sees the changes.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int i = 0; i < 3; ++i) {
        boxPass(data, h, w, stride, 1, radius);
        boxPass(data, w, h, 1, stride, radius);
    }
    cairo_surface_mark_dirty(mask);
}

}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past them.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    // Starting a new sub-path stops cairo from joining the first arc to an earlier point. The
    // straight sides come from cairo linking each arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The scale is undone before anything is stroked, so an outline keeps an even width. Neither
    // radius may be zero, as cairo rejects such a scale.
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void roundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double r) {
    const std::size_t n = pts.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& prev = pts[(i + n - 1) % n];
        const Point& cur = pts[i];
        const Point& next = pts[(i + 1) % n];
        const double lenIn = std::hypot(cur.x - prev.x, cur.y - prev.y);
        const double lenOut = std::hypot(next.x - cur.x, next.y - cur.y);
        // On an edge of 10 a radius of 8 becomes 5, so neighbouring corners meet in the middle
        // without overlapping. Adjacent points must differ, because the edge lengths are divisors
        // below.
        const double rr = std::min({r, lenIn / 2, lenOut / 2});
        const Point a{cur.x + (prev.x - cur.x) * rr / lenIn, cur.y + (prev.y - cur.y) * rr / lenIn};
        const Point b{cur.x + (next.x - cur.x) * rr / lenOut,
                      cur.y + (next.y - cur.y) * rr / lenOut};
        if (i == 0) {
            cairo_move_to(cr, a.x, a.y);
        } else {
            cairo_line_to(cr, a.x, a.y);
        }
        // Control points two thirds towards the corner give a round-ish quadratic corner.
        cairo_curve_to(cr, a.x + (cur.x - a.x) * 2 / 3, a.y + (cur.y - a.y) * 2 / 3,
                       b.x + (cur.x - b.x) * 2 / 3, b.y + (cur.y - b.y) * 2 / 3, b.x, b.y);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation, double roundness) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip at the top when rotation, in radians, is 0.
        // Tips and notches alternate, so five points step by 36 degrees.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    roundedPolygon(cr, pts, roundness);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip and goes up the left side, through the notch and down the right. A
    // size of 20 puts the tip 9.5 below the centre and the notch 4.5 above it.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.65, cx - s * 1.05, cy + s * 0.2, cx - s * 1.0,
                   cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.85, cx - s * 0.2, cy - s * 0.95, cx,
                   cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.95, cx + s * 0.95, cy - s * 0.85, cx + s * 1.0,
                   cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.2, cx + s * 0.35, cy + s * 0.65, cx,
                   cy + s * 0.95);
    cairo_close_path(cr);
}

void smoothClosed(cairo_t* cr, const std::vector<Point>& pts) {
    const std::size_t n = pts.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p0 = pts[(i + n - 1) % n];
        const Point& p1 = pts[i];
        const Point& p2 = pts[(i + 1) % n];
        const Point& p3 = pts[(i + 2) % n];
        // Each control point lies a sixth of the way along the line between the neighbours on
        // either side, so the direction is continuous through every point. For p0 (0,0), p1 (6,0)
        // and p2 (12,6) the first one is (8,1). The list must not be empty.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double wobble,
          Rng& rng) {
    std::vector<Point> pts;
    const double phase = rng.range(0, 2 * M_PI);
    for (int i = 0; i < lobes * 2; ++i) {
        const double a = phase + i * M_PI / lobes;
        // Every second point is pulled in, so a wobble of 0.2 puts it at 0.744 to 0.856 of the
        // radius. One random number is used for the phase and one per point; changing that count
        // alters whatever is drawn later from the same generator.
        const double k = (i % 2 == 0 ? 1.0 : 1.0 - wobble) * rng.range(0.93, 1.07);
        pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    smoothClosed(cr, pts);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void fillGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, bool preserve) {
    // Above y0 and below y1 the end colours simply continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);
}

Sticker& Sticker::shape(PathFn path, Rgb fill) {
    // The fields are filled by position, so the order must match Part. The second colour matters
    // only to gradients and is otherwise a copy.
    parts_.push_back({Kind::Shape, std::move(path), fill, fill, 0, 1, 0, 0});
    return *this;
}

Sticker& Sticker::gradient(PathFn path, Rgb top, Rgb bottom, double y0, double y1) {
    parts_.push_back({Kind::Gradient, std::move(path), top, bottom, 0, 1, y0, y1});
    return *this;
}

Sticker& Sticker::line(PathFn path, double width, Rgb colour) {
    parts_.push_back({Kind::Line, std::move(path), colour, colour, width, 1, 0, 0});
    return *this;
}

Sticker& Sticker::inner(PathFn path, Rgb fill, double alpha) {
    parts_.push_back({Kind::Inner, std::move(path), fill, fill, 0, alpha, 0, 0});
    return *this;
}

Sticker& Sticker::innerLine(PathFn path, double width, Rgb colour, double alpha) {
    parts_.push_back({Kind::InnerLine, std::move(path), colour, colour, width, alpha, 0, 0});
    return *this;
}

Sticker& Sticker::detail(PathFn path, double width) {
    parts_.push_back(
        {Kind::Detail, std::move(path), palette::kOutline, palette::kOutline, width, 1, 0, 0});
    return *this;
}

Sticker& Sticker::shadow(double dx, double dy, double blur, double alpha) {
    // Only the settings are kept here, so it may be called before or after the parts are added; a
    // second call replaces the first.
    shadow_ = true;
    shadowDx_ = dx;
    shadowDy_ = dy;
    shadowBlur_ = blur;
    shadowAlpha_ = alpha;
    return *this;
}

void Sticker::paintOutline(cairo_t* cr) const {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Part& p : parts_) {
        cairo_new_path(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        // A path function runs here and again when the parts are painted, and once more for a
        // shadow. It must build the same path each time, or the outline will not fit the fill.
        p.path(cr);
        if (p.kind == Kind::Shape || p.kind == Kind::Gradient) {
            cairo_set_line_width(cr, outline_ * 2);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
        } else if (p.kind == Kind::Line) {
            cairo_set_line_width(cr, p.width + outline_ * 2);
            cairo_stroke(cr);
        }
        // Inner parts build a path but paint nothing here, so it has to be thrown away.
        cairo_new_path(cr);
    }
}

void Sticker::draw() {
    cairo_t* cr = cr_;
    cairo_save(cr);
    if (shadow_) {
        cairo_surface_t* target = cairo_get_target(cr);
        const int w = cairo_image_surface_get_width(target);
        const int h = cairo_image_surface_get_height(target);
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* mc = cairo_create(mask);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // Same size and same transform as the target, so the mask lines up with it pixel for
        // pixel. The target must therefore be an image surface.
        cairo_set_matrix(mc, &m);
        cairo_set_source_rgba(mc, 0, 0, 0, 1);
        paintOutline(mc);
        cairo_destroy(mc);
        blurMask(mask, shadowBlur_);
        cairo_save(cr);
        // The mask is already in pixels, so applying the transform again would shift and scale it
        // twice. Shadow offset and blur are thus in pixels, whatever scale the sticker is drawn
        // at.
        cairo_identity_matrix(cr);
        setColor(cr, palette::kOutline, shadowAlpha_);
        cairo_mask_surface(cr, mask, shadowDx_, shadowDy_);
        cairo_restore(cr);
        cairo_surface_destroy(mask);
    }
    setColor(cr, palette::kOutline);
    // This also leaves round joins and caps set, which the strokes in the loop below use.
    paintOutline(cr);
    for (const Part& p : parts_) {
        cairo_new_path(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        p.path(cr);
        // Under the even-odd rule a sub-path inside another cuts a hole, so a ring can be made
        // from two circles.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        switch (p.kind) {
            case Kind::Shape:
            case Kind::Inner:
                setColor(cr, p.colour, p.alpha);
                cairo_fill(cr);
                break;
            case Kind::Gradient:
                fillGradient(cr, p.colour, p.colour2, p.y0, p.y1);
                break;
            case Kind::Line:
            case Kind::InnerLine:
            case Kind::Detail:
                setColor(cr, p.colour, p.alpha);
                cairo_set_line_width(cr, p.width);
                cairo_stroke(cr);
                break;
        }
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

void gloss(cairo_t* cr, const PathFn& clip, double x, double y, double w, double h, double r,
           double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    // Clipping uses up the path, and the new clip only narrows one already in force. The restore
    // at the end lifts it again.
    cairo_clip(cr);
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
