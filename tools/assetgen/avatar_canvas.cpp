/*
 * Turns a painter written in design units into cropped sprite pixels. emitPart paints on a full
 * canvas, measures what was covered, then copies that box to a smaller canvas and records the
 * anchor's place in it as the pivot. emitThumbnail measures the union of all layers on the same
 * canvas first, then paints each layer again at the scale that fits the picture. Both rest on
 * opaqueBounds, and both throw when nothing was drawn.
 */
#include "tools/assetgen/avatar_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/emitter.h"

namespace assetgen::avatar {
namespace {

// With the header's numbers the canvas is 500 by 725 pixels and the anchor falls on pixel (250,
// 425), from (180 + 20) * 1.25 and (280 + 60) * 1.25.
const int kCanvasW = static_cast<int>(std::lround(kDesignWidth * kScale));
const int kCanvasH = static_cast<int>(std::lround(kDesignHeight * kScale));
const int kAnchorX = static_cast<int>(std::lround((kAnchor.x + kDesignOrigin.x) * kScale));
const int kAnchorY = static_cast<int>(std::lround((kAnchor.y + kDesignOrigin.y) * kScale));
// Transparent pixels kept around a cut, so bilinear sampling never clips the outline.
constexpr int kPad = 2;
// The largest enlargement of a menu picture; beyond it the outline turns heavy.
constexpr double kThumbMaxZoom = 4.0;
constexpr double kThumbContent = kThumbSize - 12;

struct Box {
    int x0, y0, x1, y1;  // inclusive-exclusive pixel bounds
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box opaqueBounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Starts inside out, so a surface with no visible pixel comes back as an empty box. Any pixel
    // with non-zero alpha counts, even a faint antialiased one.
    Box b{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            if (row[x] >> 24) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        b.x0 = std::min(b.x0, first);
        b.x1 = std::max(b.x1, last + 1);
        b.y0 = std::min(b.y0, y);
        b.y1 = y + 1;
    }
    return b;
}

// Multiplies premultiplied pixels by the tint, as the game's vertex colour does.
void tintSurface(cairo_surface_t* s, Rgb tint) {
    if (tint.r == 1 && tint.g == 1 && tint.b == 1) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Factors are fixed point with 256 as one: a channel of 200 with a tint of 0.5 gives 200 * 128
    // >> 8 = 100. Tints must stay within 0 to 1, or a channel could spill into its neighbour and
    // exceed its alpha.
    const unsigned k[3] = {static_cast<unsigned>(std::lround(tint.r * 256)),
                           static_cast<unsigned>(std::lround(tint.g * 256)),
                           static_cast<unsigned>(std::lround(tint.b * 256))};
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            if (!(p >> 24)) continue;
            const std::uint32_t r = (((p >> 16) & 0xff) * k[0]) >> 8;
            const std::uint32_t g = (((p >> 8) & 0xff) * k[1]) >> 8;
            const std::uint32_t b = ((p & 0xff) * k[2]) >> 8;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
}

void prepare(cairo_t* cr) {
    // Runs after the scale, so the offset is in design units and matches the sum behind kAnchorX
    // and kAnchorY.
    cairo_translate(cr, kDesignOrigin.x, kDesignOrigin.y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace

void emitPart(Emitter& out, const std::string& path, const Paint& paint, Cut cut) {
    Canvas full(kCanvasW, kCanvasH);
    cairo_t* cr = full.cr();
    cairo_scale(cr, kScale, kScale);
    prepare(cr);
    paint(cr);
    Box b = opaqueBounds(full.surface());
    if (b.empty()) throw std::runtime_error("avatar part draws nothing: " + path);
    if (b.x0 == 0 || b.y0 == 0 || b.x1 == kCanvasW || b.y1 == kCanvasH) {
        throw std::runtime_error("avatar part runs off the canvas: " + path);
    }
    // The padded box may reach past the canvas; cairo reads transparent pixels there.
    b = {b.x0 - kPad, b.y0 - kPad, b.x1 + kPad, b.y1 + kPad};
    if (cut == Cut::Centred) {
        // Takes the wider side on each axis, which puts the anchor in the exact middle. A padded
        // box from 198 to 292 around 250 has sides of 52 and 42, so it becomes 198 to 302.
        const int halfW = std::max(kAnchorX - b.x0, b.x1 - kAnchorX);
        const int halfH = std::max(kAnchorY - b.y0, b.y1 - kAnchorY);
        b = {kAnchorX - halfW, kAnchorY - halfH, kAnchorX + halfW, kAnchorY + halfH};
    }
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    Canvas part(w, h);
    cairo_set_source_surface(part.cr(), full.surface(), -b.x0, -b.y0);
    cairo_paint(part.cr());
    SpriteMeta meta;
    // The pivot may lie outside 0 to 1 when a tight cut misses the anchor: a box starting at x =
    // 300 and 100 wide gives -0.5. The y value is flipped, since it counts from the bottom edge.
    meta.pivotX = double(kAnchorX - b.x0) / w;
    meta.pivotY = 1.0 - double(kAnchorY - b.y0) / h;
    out.sprite(path, part, meta);
}

void emitThumbnail(Emitter& out, const std::string& path, const std::vector<ThumbLayer>& layers) {
    // Where the layers fall on the avatar canvas decides the framing.
    Canvas probe(kCanvasW, kCanvasH);
    cairo_scale(probe.cr(), kScale, kScale);
    prepare(probe.cr());
    for (const ThumbLayer& layer : layers) layer.paint(probe.cr());
    const Box b = opaqueBounds(probe.surface());
    if (b.empty()) throw std::runtime_error("menu picture shows nothing: " + path);
    const double bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    // A 50 by 40 box gives min(2.32, 2.9, 4) = 2.32; a 20 by 20 box would give 5.8 and is held at
    // 4.
    const double zoom = std::min({kThumbContent / bw, kThumbContent / bh, kThumbMaxZoom});
    const double units = zoom * kScale;  // thumbnail pixels per design unit
    // The box's centre in design units, where the picture is framed.
    const double cx = (b.x0 + b.x1) / 2.0 / kScale - kDesignOrigin.x;
    const double cy = (b.y0 + b.y1) / 2.0 / kScale - kDesignOrigin.y;

    Canvas thumb(kThumbSize, kThumbSize);
    for (const ThumbLayer& layer : layers) {
        // Each layer needs its own surface, because tintSurface changes every visible pixel on the
        // one it gets.
        Canvas one(kThumbSize, kThumbSize);
        cairo_t* cr = one.cr();
        // Brings the box's centre to the middle of the picture. The shift is in pixels here, as it
        // comes before the scale, so prepare() cannot be used.
        cairo_translate(cr, kThumbSize / 2.0 - cx * units, kThumbSize / 2.0 - cy * units);
        cairo_scale(cr, units, units);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        layer.paint(cr);
        tintSurface(one.surface(), layer.tint);
        cairo_set_source_surface(thumb.cr(), one.surface(), 0, 0);
        cairo_paint(thumb.cr());
    }
    out.sprite(path, thumb);
}

}  // namespace assetgen::avatar
