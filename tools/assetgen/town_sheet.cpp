/*
 * Draws one contact sheet per town as a PNG, for checking the emitted images by eye. The images
 * are first indexed by path; each sheet then looks up its town's wallpapers, stickers and
 * thumbnails there and passes over those that were not emitted. The sheet's height is worked out
 * before anything is painted, since the canvas is created at a fixed size, so the height sum and
 * the later layout steps must change together.
 */
#include "tools/assetgen/town_sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/png_writer.h"
#include "tools/assetgen/town_kit.h"

namespace assetgen {
namespace {

using namespace town;

constexpr int kSheetW = 1800;
constexpr int kMargin = 20;
constexpr int kPreviewW = 1100;  // the first-visit preview, 1360 units wide
constexpr int kCell = 170;

// `y` is the baseline of the text, not its top, as cairo places glyphs from the current point.
void text(cairo_t* cr, const std::string& s, double x, double y, double size,
          Rgb colour = palette::kOutline, bool bold = false) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    setColor(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The squares are laid in whole steps of 10, so the clip trims the last row and column when
    // the size is not a multiple of 10.
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j) {
        for (int i = 0; i * 10 < w; ++i) {
            setColor(cr, (i + j) % 2 ? hex(0xd9dde6) : hex(0xc7ccd8));
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void paintSurface(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale) {
    cairo_save(cr);
    // Translating before scaling keeps x and y in sheet units; the other way round they would be
    // multiplied by `scale`.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

int width(const EmittedImage& img) {
    return cairo_image_surface_get_width(img.surface.get());
}
int height(const EmittedImage& img) {
    return cairo_image_surface_get_height(img.surface.get());
}

// The default wallpaper with the default objects placed as the world store reloads them:
// position from the town's centre (y up), uniform scale, rz about the viewer's axis, ry 180
// mirrored. Units are canvas units; the view frames show what 16:9 and 9:16 screens see.
void preview(cairo_t* cr, const TownDef& t,
             const std::map<std::string, const EmittedImage*>& byPath, double x0, double y0) {
    // One canvas unit becomes about 0.81 sheet pixels (1100 / 1360), so the 1280 by 720 frame
    // below comes out about 1035 by 582.
    const double k = kPreviewW / kWallW;
    const double pw = kWallW * k, ph = kWallH * k;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, pw, ph);
    cairo_clip(cr);
    const std::string folder = townFolder(t.number);
    // The first wallpaper is the fallback, so a town needs at least one; a non-empty
    // wallpaper_back in the saved data takes its place.
    std::string wallpaper = folder + "/" + t.wallpapers.front().name;
    if (!t.saveData.is_null() && !t.saveData.value("wallpaper_back", std::string()).empty()) {
        wallpaper = folder + "/" + t.saveData["wallpaper_back"].get<std::string>();
    }
    auto wall = byPath.find(wallpaper);
    if (wall != byPath.end()) {
        const EmittedImage& img = *wall->second;
        // Tiling is recognised here by "tiled" in the path, while the sheet's wallpaper column
        // goes by the definition's `tile` value. A repeating wallpaper needs both to look right in
        // the two places.
        const bool tiled = wallpaper.find("tiled") != std::string::npos;
        if (tiled) {
            // The tiles fill the town area, 2048x1024 units around the centre; tiles divide
            // it evenly, so which corner they start from does not matter.
            cairo_save(cr);
            cairo_translate(cr, x0 + pw / 2 - 1024 * k, y0 + ph / 2 - 512 * k);
            // After this scale one unit is one image pixel, so the repeat pattern needs no matrix
            // of its own. At ppu = 200 a pixel is half a canvas unit, and the rectangle of 4096 by
            // 2048 pixels covers 2048 by 1024 units, which the clip cuts to the preview.
            cairo_scale(cr, k * 100.0 / img.meta.ppu, k * 100.0 / img.meta.ppu);
            cairo_pattern_t* p = cairo_pattern_create_for_surface(img.surface.get());
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
            cairo_set_source(cr, p);
            cairo_rectangle(cr, 0, 0, 2048.0 * img.meta.ppu / 100, 1024.0 * img.meta.ppu / 100);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        } else {
            const double units = 100.0 / img.meta.ppu;
            const double w = width(img) * units * k, h = height(img) * units * k;
            // The image is centred on the preview, and the clip removes whatever is larger than
            // the frame.
            paintSurface(cr, img.surface.get(), x0 + (pw - w) / 2, y0 + (ph - h) / 2, units * k);
        }
    }
    if (!t.saveData.is_null()) {
        for (const auto& [id, rec] : t.saveData["worldObjects"].items()) {
            auto found = byPath.find(folder + "/" + rec.value("spr_name", std::string()));
            // Objects whose sprite was not emitted are left out instead of failing the sheet.
            if (found == byPath.end()) continue;
            const EmittedImage& img = *found->second;
            cairo_save(cr);
            // Saved positions have y pointing up and cairo has it pointing down, so y is
            // subtracted and the rotation below is negated. For x = 100, y = 50 the object lands
            // about 81 pixels right of the centre and 40 above it.
            cairo_translate(cr, x0 + pw / 2 + rec.value("x", 0.0) * k,
                            y0 + ph / 2 - rec.value("y", 0.0) * k);
            cairo_rotate(cr, -rec.value("rz", 0.0) * M_PI / 180);
            const double s = rec.value("scale", 1.0) * k;
            // fmod drops full turns and fabs treats both directions alike, so 180, -180 and 540
            // are mirrored while 0 and 360 are not.
            const bool mirrored = std::fabs(std::fmod(rec.value("ry", 0.0), 360.0)) > 90;
            cairo_scale(cr, mirrored ? -s : s, s);
            // Offsetting by half the size puts the image's middle on the origin, so it turns,
            // scales and mirrors about its own centre.
            cairo_set_source_surface(cr, img.surface.get(), -width(img) / 2.0, -height(img) / 2.0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    // The clip ends here, before the view frames are stroked, so their lines are not cut at the
    // preview's border.
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    const double dash[] = {10, 6};
    for (auto [w, h, colour] :
         {std::tuple{1280.0, 720.0, hex(0xff3060)}, std::tuple{405.0, 720.0, hex(0x2060ff)}}) {
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, colour);
        cairo_rectangle(cr, x0 + (pw - w * k) / 2, y0 + (ph - h * k) / 2, w * k, h * k);
        cairo_stroke(cr);
    }
    // The sheet goes on using this context, so the dashes are switched off again.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Encoding comes before the file is opened, so an exception there leaves an existing file as
    // it was.
    const std::vector<std::uint8_t> png = encodePng(surface);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open is caught here as well, since writing to a stream that did not open leaves it
    // in a failed state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void sheet(const TownDef& t, const std::map<std::string, const EmittedImage*>& byPath,
           const std::filesystem::path& file) {
    const std::string folder = townFolder(t.number);
    std::vector<const EmittedImage*> stickers, thumbs;
    for (const StickerDef& s : t.stickers) {
        if (auto it = byPath.find(folder + "/" + s.name); it != byPath.end()) {
            stickers.push_back(it->second);
        }
        if (auto it = byPath.find(folder + "/thumb/" + s.name); it != byPath.end()) {
            thumbs.push_back(it->second);
        }
    }
    // Whole cells only: (1800 - 40) / 170 gives 10 columns.
    const int columns = (kSheetW - 2 * kMargin) / kCell;
    const int previewH = static_cast<int>(kPreviewW * kWallH / kWallW);
    const int wallH = 150;
    // Rounds up, so a partly filled last row still gets its height: 23 images in 10 columns make
    // (23 + 9) / 10 = 3 rows.
    const int stickerRows = (int(stickers.size() + thumbs.size()) + columns - 1) / columns;
    // Every defined wallpaper is counted, even one that is skipped below because it has no image.
    // The sheet can then end up with spare room but not too short.
    const int h = kMargin + 50 + std::max(previewH, int(t.wallpapers.size()) * (wallH + 34)) + 30 +
                  stickerRows * (kCell + 36) + kMargin;
    Canvas canvas(kSheetW, h);
    cairo_t* cr = canvas.cr();
    setColor(cr, hex(0xf4f1ea));
    cairo_paint(cr);
    char title[160];
    // snprintf cuts an overlong title to fit the buffer, so a long label loses its end and cannot
    // overrun it.
    std::snprintf(title, sizeof title,
                  "%s  %s   avatar scale %.2f   %zu stickers, %zu wallpapers%s%s",
                  townName(t.number).c_str(), t.label.c_str(), t.avatarScale, t.stickers.size(),
                  t.wallpapers.size(), t.purchase.is_null() ? "" : ", reward-lock table",
                  t.saveData.is_null() ? "" : ", default objects");
    text(cr, title, kMargin, kMargin + 26, 24, palette::kOutline, true);
    const double top = kMargin + 50;
    preview(cr, t, byPath, kMargin, top);
    text(cr, "first visit (red: 16:9 view, blue: 9:16 view)", kMargin, top + previewH + 20, 14);

    // The wallpapers down the right-hand side.
    double wy = top;
    const double wx = kMargin + kPreviewW + 30;
    for (const WallpaperDef& wall : t.wallpapers) {
        auto it = byPath.find(folder + "/" + wall.name);
        if (it == byPath.end()) continue;
        const EmittedImage& img = *it->second;
        if (wall.tile > 0) {
            // Three by two tiles show the seams, if any.
            const double s = wallH / (2.0 * wall.tile);
            for (int j = 0; j < 2; ++j) {
                for (int i = 0; i < 3; ++i) {
                    paintSurface(cr, img.surface.get(), wx + i * wall.tile * s,
                                 wy + j * wall.tile * s, s);
                }
            }
        } else {
            paintSurface(cr, img.surface.get(), wx, wy, double(wallH) / height(img));
        }
        char label[160];
        std::snprintf(label, sizeof label, "%s  %dx%d px%s", wall.name.c_str(), width(img),
                      height(img), wall.tile ? " tile" : "");
        text(cr, label, wx, wy + wallH + 18, 14);
        wy += wallH + 34;
    }

    // The grid starts under whichever is taller, the preview or the wallpaper column, matching the
    // max in the height sum above.
    double y = top + std::max(double(previewH), wy - top) + 30;
    std::vector<const EmittedImage*> cells = stickers;
    cells.insert(cells.end(), thumbs.begin(), thumbs.end());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const EmittedImage& img = *cells[i];
        const double cx = kMargin + int(i % columns) * kCell;
        const double cy = y + int(i / columns) * (kCell + 36);
        checker(cr, cx, cy, kCell - 10, kCell - 10);
        // Images are shrunk to fit 154 units but not enlarged, so small ones keep their true size:
        // 308 pixels scale by 0.5, while 100 stay 100.
        const double s = std::min(1.0, (kCell - 16.0) / std::max(width(img), height(img)));
        paintSurface(cr, img.surface.get(), cx + (kCell - 10 - width(img) * s) / 2,
                     cy + (kCell - 10 - height(img) * s) / 2, s);
        // Drops the town folder and its slash; thumbnails keep their "thumb/" prefix, which tells
        // them from the stickers of the same name.
        const std::string name = img.path.substr(folder.size() + 1);
        text(cr, name, cx, cy + kCell + 4, name.size() > 22 ? 10 : 12);
        char size[32];
        std::snprintf(size, sizeof size, "%dx%d", width(img), height(img));
        text(cr, size, cx, cy + kCell + 20, 11, hex(0x7a7090));
    }
    writePng(canvas.surface(), file);
}

}  // namespace

void writeTownSheets(const Emitter& emitter, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::map<std::string, const EmittedImage*> byPath;
    // The map stores pointers to the emitter's own images, so these must stay in place until the
    // last sheet is written. If two images share a path, the later one wins.
    for (const EmittedImage& img : emitter.images()) byPath[img.path] = &img;
    for (const TownDef& t : towns()) {
        sheet(t, byPath, dir / ("town_" + townName(t.number) + ".png"));
    }
}

}  // namespace assetgen
