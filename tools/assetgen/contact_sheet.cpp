/*
 * Lays out emitted images in a grid of labelled thumbnails, lists the sounds in four columns
 * underneath, and writes the result as a PNG. The picture's size is worked out from the image and
 * sound counts before the canvas is made, so the row and column sums at the top must agree with
 * the positions used in the two drawing loops. Each image passes through the thumbnail step, which
 * puts checkers behind it and border guides over it, and then gets two lines of text. Encoding
 * comes last, once all drawing is done.
 */
#include "tools/assetgen/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/png_writer.h"
#include "tools/assetgen/town_kit.h"

namespace assetgen {
namespace {

// At least this many columns; more when there are many images, so the sheet stays within
// the largest picture cairo makes (32767 pixels a side).
constexpr int kMinColumns = 8;
// A cell is 16 wider than its thumbnail, which leaves 8 on either side. Below the thumbnail's 154
// the remaining 42 hold two label lines, with baselines 15 and 30 down.
constexpr int kCellW = 200;
constexpr int kCellH = 196;
constexpr int kThumbW = 184;
constexpr int kThumbH = 154;
constexpr int kMargin = 16;
constexpr int kSoundLine = 18;

// Checkers in two mid tones, so white art and transparency both show.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double size = 8;
    cairo_save(cr);
    // The clip trims the last row and column of squares, since 154 is not a multiple of 8.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * size < h; ++j) {
        for (int i = 0; i * size < w; ++i) {
            setColor(cr, (i + j) % 2 == 0 ? hex(0x9aa6b8) : hex(0x8593a8));
            cairo_rectangle(cr, x + i * size, y + j * size, size, size);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double maxWidth, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Text that is too wide gets a smaller font in proportion: a 368 wide label at size 12 in 184
    // is drawn at size 6. It is measured again because the centring below needs the new width.
    if (ext.x_advance > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / ext.x_advance);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_move_to(cr, x + (maxWidth - ext.x_advance) / 2, y);
    cairo_show_text(cr, text.c_str());
}

void thumbnail(cairo_t* cr, const EmittedImage& img, double x, double y) {
    const int w = cairo_image_surface_get_width(img.surface.get());
    const int h = cairo_image_surface_get_height(img.surface.get());
    // The 8 taken off each side length leaves a rim of checkers of at least 4 around the image. A
    // 16x16 icon could grow 9 times but stops at 4, so it shows as 64x64.
    checkerboard(cr, x, y, kThumbW, kThumbH);
    // Shrink to fit; enlarge tiny images only up to 4x so they stay honest about their size.
    const double scale = std::min({double(kThumbW - 8) / w, double(kThumbH - 8) / h, 4.0});
    const double ox = x + (kThumbW - w * scale) / 2;
    const double oy = y + (kThumbH - h * scale) / 2;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img.surface.get(), 0, 0);
    // Nearest keeps enlarged pixels crisp, while shrinking needs smoothing. The filter belongs to
    // the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    if (img.meta.border) {
        // The order is left, bottom, right, top. Right and bottom are distances from the far
        // edges, hence the subtractions from w and h below.
        const auto [l, b, r, t] = *img.meta.border;
        cairo_save(cr);
        cairo_set_source_rgba(cr, 0.0, 0.9, 1.0, 0.9);
        cairo_set_line_width(cr, 1);
        const double dash[] = {3, 3};
        cairo_set_dash(cr, dash, 2, 0);
        for (double gx : {ox + l * scale, ox + (w - r) * scale}) {
            cairo_move_to(cr, gx, oy);
            cairo_line_to(cr, gx, oy + h * scale);
        }
        for (double gy : {oy + t * scale, oy + (h - b) * scale}) {
            cairo_move_to(cr, ox, gy);
            cairo_line_to(cr, ox + w * scale, gy);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void writeContactSheet(const Emitter& emitter, const std::filesystem::path& file) {
    // Each town's pictures are reviewed on its own sheet (--town-sheet).
    std::vector<EmittedImage> images;
    for (const EmittedImage& image : emitter.images()) {
        if (!town::isTownPath(image.path)) images.push_back(image);
    }
    const auto& sounds = emitter.sounds();
    // Taking the root of half the count gives about twice as many rows as columns: 200 images make
    // 10 columns and 20 rows. Up to 128 images the minimum of 8 applies.
    const int columns =
        std::max(kMinColumns, static_cast<int>(std::ceil(std::sqrt(images.size() / 2.0))));
    // Both row counts round up, so 5 sounds take 2 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    const int soundRows = (static_cast<int>(sounds.size()) + 3) / 4;
    const int width = kMargin * 2 + columns * kCellW;
    // The 24 is the height of the "sounds" heading, matched by the step down after it is drawn.
    const int height = kMargin * 3 + rows * kCellH + 24 + soundRows * kSoundLine;
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    setColor(cr, hex(0xf4f1ea));
    cairo_paint(cr);

    for (std::size_t i = 0; i < images.size(); ++i) {
        const double x = kMargin + static_cast<int>(i % columns) * kCellW + (kCellW - kThumbW) / 2;
        const double y = kMargin + static_cast<int>(i / columns) * kCellH;
        thumbnail(cr, images[i], x, y);
        const int w = cairo_image_surface_get_width(images[i].surface.get());
        const int h = cairo_image_surface_get_height(images[i].surface.get());
        setColor(cr, palette::kOutline);
        label(cr, images[i].path, x, y + kThumbH + 15, kThumbW, 12);
        setColor(cr, hex(0x7a7090));
        label(cr, std::to_string(w) + "x" + std::to_string(h), x, y + kThumbH + 30, kThumbW, 10);
    }

    double y = kMargin * 2 + rows * kCellH;
    setColor(cr, palette::kOutline);
    label(cr, "sounds", kMargin, y + 4, 80, 14);
    y += 24;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // Longer lines are cut to 159 characters by snprintf, which still ends them properly.
        char line[160];
        std::snprintf(line, sizeof line, "%s  %s%s  %.2f s", sounds[i].path.c_str(),
                      sounds[i].category == AudioCategory::FX ? "FX" : "BGM",
                      sounds[i].loop ? " loop" : "", sounds[i].seconds);
        // Sound columns share the grid's width: with 8 image columns each is 400 wide, and the
        // text gets 8 less as a gap.
        const double x = kMargin + static_cast<int>(i % 4) * (columns * kCellW / 4);
        label(cr, line, x, y + static_cast<int>(i / 4) * kSoundLine + 12, columns * kCellW / 4 - 8,
              12);
    }

    const std::vector<std::uint8_t> png = encodePng(canvas.surface());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // This also catches a file that could not be opened, because the stream stays failed through
    // the write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
