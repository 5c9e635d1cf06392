#pragma once
// The towns' art: what one town is made of, as its definition file describes it, and the
// painters' shared vocabulary. Every town registers one definition (ASSETGEN_TOWN); the
// "towns" family draws them all, several at a time, and writes each town's resource set.
#include <cairo.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/assetgen/draw.h"
#include "tools/assetgen/registry.h"

namespace assetgen::town {

// A drawing box in the canvas's units, top left origin.
struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// Colours and a variant number handed to a painter; each painter says what they mean.
struct Look {
    Rgb a = palette::kCoral;
    Rgb b = palette::kSun;
    Rgb c = palette::kWhite;
    int variant = 0;
};

using Painter = void (*)(cairo_t*, const Box&, const Look&);

// The outline width that suits a drawing of this size.
double outlineFor(const Box& b);

struct StickerDef {
    std::string name;
    int w, h;  // pixels, which are also its size in the town (100 pixels per unit)
    Painter paint;
    Look look;
};

// Plain wallpapers are drawn on a kWallW x kWallH area of canvas units (the view's 1280x720
// and a margin) at kWallPpu pixels per unit; a tiled one is a single tile of `tile` pixels at
// 100 pixels per unit, repeated over the 2048x1024 town area.
inline constexpr double kWallW = 1360;
inline constexpr double kWallH = 768;
inline constexpr int kWallPpu = 75;

struct WallpaperDef {
    std::string name;  // "bg_..."; tiled ones end in "_tiled"
    std::function<void(cairo_t*, double w, double h)> paint;
    int tile = 0;  // 0 for a plain wallpaper
};

struct TownDef {
    int number = 0;     // 1..20
    std::string label;  // the town list's name
    float avatarScale = 1;
    std::vector<WallpaperDef> wallpapers;  // the first one is the default
    std::vector<StickerDef> stickers;
    nlohmann::ordered_json purchase;  // the reward-lock table; null for none
    nlohmann::ordered_json saveData;  // the default placed objects; null for none
    Painter button = nullptr;         // the town button's picture
    Look buttonLook;
};

// Short forms for the towns' definition tables.
inline StickerDef S(const char* name, int w, int h, Painter paint, Look look = {}) {
    return {name, w, h, paint, look};
}
inline Look L(Rgb a, Rgb b = palette::kSun, Rgb c = palette::kWhite, int variant = 0) {
    return {a, b, c, variant};
}

// A placed sticker with every member written.
nlohmann::ordered_json placed(const std::string& sprite, double x, double y, double scale = 1,
                              double ry = 0, double rz = 0);
// A town table holding `records` under the ids 0, 1, 2, ... in order.
nlohmann::ordered_json townTable(const std::vector<nlohmann::ordered_json>& records,
                                 const std::string& wallpaper = "");
// A purchase table row.
nlohmann::ordered_json row(int videoType, int countFree = 0);

// Paints `motif` so that a tile of `size` repeats without a seam: whatever crosses an edge
// comes back in on the other side.
void wrapped(cairo_t* cr, double size, const std::function<void(cairo_t*)>& motif);

std::string townName(int number);    // "world_001"
std::string townFolder(int number);  // "world/world_001"
std::string buttonPath(int number);  // "world/town_button_001"
// Whether a picture belongs to one town's folder (and so to that town's sheet).
bool isTownPath(const std::string& path);
// Whether the menu shows a thumbnail instead of the sticker: large or wide stickers.
bool wantsThumbnail(const StickerDef& sticker);
inline constexpr int kThumb = 112;

using TownFn = TownDef (*)();
struct TownRegistrar {
    explicit TownRegistrar(TownFn fn);
};
// Every registered town, by number.
std::vector<TownDef> towns();

}  // namespace assetgen::town

#define ASSETGEN_TOWN(fn) \
    static const ::assetgen::town::TownRegistrar ASSETGEN_CONCAT(town_registrar_, __COUNTER__)(fn)
