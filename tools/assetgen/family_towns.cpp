// The twenty towns: each town's wallpapers, stickers, menu thumbnails and button picture, its
// resource set (res_world_NNN), reward-lock table and default placed objects, and the town
// list. Towns are drawn and encoded on a few worker threads (most of the tool's pixels are
// here) and written in town order, so the output does not depend on the threads.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/png_writer.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/town_kit.h"

namespace assetgen {
namespace {

using nlohmann::ordered_json;
using namespace town;

// Turns town definitions into sprites, JSON tables and resource sets in two phases. drawAll has
// its workers call drawTown, which paints a town's pictures in memory and notes their paths;
// emitTowns then hands the results to the Emitter on the calling thread. The path strings join the
// phases, since a resource set names its pictures by the paths they were emitted under. Each town
// has its own result slot, so drawing needs no lock, but the paint callbacks run on worker threads
// and must not change shared state.
struct Drawn {
    std::string path;
    std::shared_ptr<cairo_surface_t> surface;
    SpriteMeta meta;
    // Stays empty when encoding is switched off; the surface is filled either way.
    std::vector<std::uint8_t> png;
};

// The two path lists needn't have the same length, because wantsThumbnail can leave a sticker out,
// so an index into one isn't an index into the other. The button picture is in pictures but in
// neither list.
struct DrawnTown {
    std::vector<Drawn> pictures;
    std::string wallpaperPath;
    std::vector<std::string> spritePaths;  // menu order
    std::vector<std::string> thumbnailPaths;
};

// Takes the surface out of the canvas, so the caller must be done painting before this call.
// Encoding here puts that work on the worker thread.
Drawn finish(std::string path, Canvas& canvas, SpriteMeta meta, bool encode) {
    Drawn d{std::move(path), canvas.release(), meta, {}};
    if (encode) d.png = encodePng(d.surface.get());
    return d;
}

Canvas stickerCanvas(const StickerDef& s, int w, int h) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, double(w) / s.w, double(h) / s.h);
    const Box whole{0, 0, double(s.w), double(s.h)};
    // The inset leaves room for the outline around the shape, which would otherwise be cut off at
    // the canvas edge.
    const double pad = outlineFor(whole) + 1.5;
    s.paint(cr, {pad, pad, s.w - 2 * pad, s.h - 2 * pad}, s.look);
    return canvas;
}

// The sticker fitted into a square, centred: menu items read better at one shape.
Canvas thumbnailCanvas(const StickerDef& s) {
    Canvas canvas(kThumb, kThumb);
    cairo_t* cr = canvas.cr();
    // The smaller ratio wins, so the whole sticker fits. A 300 by 100 sticker is scaled by kThumb
    // / 300 and becomes a third of kThumb high, with equal empty bands above and below.
    const double scale = std::min(double(kThumb) / s.w, double(kThumb) / s.h);
    // The offsets are in thumbnail pixels, so the translation has to come before the scale.
    cairo_translate(cr, (kThumb - s.w * scale) / 2, (kThumb - s.h * scale) / 2);
    cairo_scale(cr, scale, scale);
    const Box whole{0, 0, double(s.w), double(s.h)};
    // A thicker outline than the big picture's, so it survives the shrink.
    const double pad = outlineFor(whole) + 1.5;
    s.paint(cr, {pad, pad, s.w - 2 * pad, s.h - 2 * pad}, s.look);
    return canvas;
}

// The wallpaper's menu picture: the whole wallpaper (or its one tile) kThumb pixels wide, so
// the menu draws it from the town's thumbnail page, not from the full-size picture.
Canvas wallpaperThumbnailCanvas(const WallpaperDef& wall) {
    if (wall.tile > 0) {
        Canvas canvas(kThumb, kThumb);
        cairo_scale(canvas.cr(), double(kThumb) / wall.tile, double(kThumb) / wall.tile);
        wall.paint(canvas.cr(), wall.tile, wall.tile);
        return canvas;
    }
    Canvas canvas(kThumb, static_cast<int>(std::lround(kThumb * kWallH / kWallW)));
    cairo_scale(canvas.cr(), kThumb / kWallW, kThumb / kWallW);
    wall.paint(canvas.cr(), kWallW, kWallH);
    return canvas;
}

Canvas wallpaperCanvas(const WallpaperDef& wall) {
    if (wall.tile > 0) {
        Canvas canvas(wall.tile, wall.tile);
        wall.paint(canvas.cr(), wall.tile, wall.tile);
        return canvas;
    }
    // Wallpapers are painted in units of kWallW by kWallH, and the canvas holds kWallPpu / 100
    // pixels per unit. The scale below uses the same factor, so painters needn't know the
    // resolution.
    const int w = static_cast<int>(std::lround(kWallW * kWallPpu / 100));
    const int h = static_cast<int>(std::lround(kWallH * kWallPpu / 100));
    Canvas canvas(w, h);
    cairo_scale(canvas.cr(), kWallPpu / 100.0, kWallPpu / 100.0);
    wall.paint(canvas.cr(), kWallW, kWallH);
    return canvas;
}

DrawnTown drawTown(const TownDef& t, bool encode) {
    DrawnTown out;
    const std::string folder = townFolder(t.number);
    for (const WallpaperDef& wall : t.wallpapers) {
        Canvas canvas = wallpaperCanvas(wall);
        SpriteMeta meta;
        // Matches the canvas size chosen in wallpaperCanvas, so the picture's size in the world
        // doesn't depend on kWallPpu. Tiles are painted at their own pixel size and keep the
        // default.
        if (wall.tile == 0) meta.ppu = kWallPpu;
        meta.ownTexture = true;  // the backdrop, alone under everything: nothing to batch with
        out.pictures.push_back(finish(folder + "/" + wall.name, canvas, meta, encode));
        out.spritePaths.push_back(folder + "/" + wall.name);
    }
    // front() on an empty list is undefined, so a town without wallpapers keeps an empty path.
    if (!t.wallpapers.empty()) out.wallpaperPath = folder + "/" + t.wallpapers.front().name;
    for (const StickerDef& s : t.stickers) {
        Canvas canvas = stickerCanvas(s, s.w, s.h);
        out.pictures.push_back(finish(folder + "/" + s.name, canvas, {}, encode));
        out.spritePaths.push_back(folder + "/" + s.name);
    }
    for (const WallpaperDef& wall : t.wallpapers) {
        Canvas canvas = wallpaperThumbnailCanvas(wall);
        // The thumb folder keeps this path apart from the full picture, which has the same name.
        const std::string path = folder + "/thumb/" + wall.name;
        out.pictures.push_back(finish(path, canvas, {}, encode));
        out.thumbnailPaths.push_back(path);
    }
    for (const StickerDef& s : t.stickers) {
        if (!wantsThumbnail(s)) continue;
        Canvas canvas = thumbnailCanvas(s);
        const std::string path = folder + "/thumb/" + s.name;
        out.pictures.push_back(finish(path, canvas, {}, encode));
        out.thumbnailPaths.push_back(path);
    }
    if (t.button) {
        Canvas canvas(160, 120);
        // The box leaves a margin of 4 on each side: 4 + 152 + 4 = 160 and 4 + 112 + 4 = 120.
        t.button(canvas.cr(), {4, 4, 152, 112}, t.buttonLook);
        out.pictures.push_back(finish(buttonPath(t.number), canvas, {}, encode));
    }
    return out;
}

std::vector<DrawnTown> drawAll(const std::vector<TownDef>& all, bool encode) {
    // Sized before the threads start, because they write to elements in place; growing the vector
    // later would move them.
    std::vector<DrawnTown> drawn(all.size());
    std::atomic<std::size_t> next{0};
    // hardware_concurrency may return 0, which becomes one worker. For twenty towns, 2 cores give
    // two workers and 16 give four.
    const unsigned workers =
        std::clamp(std::thread::hardware_concurrency(), 1u, std::min(4u, unsigned(all.size())));
    std::vector<std::thread> threads;
    // An exception that leaves a thread function ends the program, so each worker stores its own
    // here. A worker that fails stops, while the others go on taking towns.
    std::vector<std::exception_ptr> errors(workers);
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            try {
                // The atomic increment hands each index to one worker, so a slow town doesn't hold
                // up the rest.
                for (std::size_t i; (i = next++) < all.size();) drawn[i] = drawTown(all[i], encode);
            } catch (...) {
                errors[w] = std::current_exception();
            }
        });
    }
    // Join before looking at the errors: the slots are complete only then, and throwing with
    // unjoined threads would terminate the program. If several workers failed, the lowest-numbered
    // one's error is reported.
    for (std::thread& t : threads) t.join();
    for (const auto& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    return drawn;
}

ordered_json pathList(const std::vector<std::string>& paths) {
    // Starts as an array so that an empty list is written as [] and not as null.
    ordered_json list = ordered_json::array();
    for (const std::string& p : paths) list.push_back(p);
    return list;
}

void emitTowns(Emitter& out) {
    const std::vector<TownDef> all = towns();
    std::vector<DrawnTown> drawn = drawAll(all, out.writes());
    ordered_json list = ordered_json::array();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TownDef& t = all[i];
        DrawnTown& d = drawn[i];
        // The surface is moved out here, so later code in the loop may use the path lists but not
        // the pictures.
        for (Drawn& p : d.pictures) out.sprite(p.path, std::move(p.surface), p.meta, p.png);
        const std::string set = "res_" + townName(t.number);
        ordered_json asset;
        asset["type"] = "WorldResources";
        // Both keys are set to null first, so they are present even without a table. ordered_json
        // keeps their place when a path replaces the null.
        asset["m_txt_purchase_items"] = nullptr;
        asset["m_txt_saveData"] = nullptr;
        if (!t.purchase.is_null()) {
            out.jsonText("tables/" + set + "_purchase", t.purchase);
            asset["m_txt_purchase_items"] = "tables/" + set + "_purchase";
        }
        if (!t.saveData.is_null()) {
            out.jsonText("tables/" + set + "_savedata", t.saveData);
            asset["m_txt_saveData"] = "tables/" + set + "_savedata";
        }
        ordered_json res;
        res["m_avatar_scale_factor"] = t.avatarScale;
        res["m_wallpaper_back"] = d.wallpaperPath;
        res["m_sprits"] = pathList(d.spritePaths);
        res["m_thumbnails"] = pathList(d.thumbnailPaths);
        asset["m_res"] = res;
        out.asset(set, asset);
        // The button path is left empty under the same test drawTown uses, so the list doesn't
        // name a picture that wasn't drawn.
        list.push_back({{"town", townName(t.number)},
                        {"name", t.label},
                        {"button", t.button ? buttonPath(t.number) : ""}});
    }
    out.jsonText("world/towns", {{"towns", list}});
}

}  // namespace

ASSETGEN_FAMILY("towns", emitTowns);

}  // namespace assetgen
