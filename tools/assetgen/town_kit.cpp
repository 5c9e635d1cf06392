/*
 * Collects town definitions and offers helpers for their names, tables and tiles. Each
 * TownRegistrar only stores a function pointer in a shared list; towns later calls them all, sorts
 * the results by number and throws on a repeat. Definitions are therefore built when towns is
 * called, and built afresh by each further call.
 */
#include "tools/assetgen/town_kit.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace assetgen::town {
namespace {

std::string numbered(const char* prefix, int number) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%03d", prefix, number);
    return text;
}

// The list is created on first use, so a static registrar in another source file can add to it
// whatever the order of static initialisation.
std::vector<TownFn>& table() {
    static std::vector<TownFn> registered;
    return registered;
}

}  // namespace

// Takes 3.5% of the shorter side: a 100 x 80 box gives 2.8, while sides under about 57 get 2 and
// those over about 143 get 5.
double outlineFor(const Box& b) {
    return std::clamp(std::min(b.w, b.h) * 0.035, 2.0, 5.0);
}

nlohmann::ordered_json placed(const std::string& sprite, double x, double y, double scale,
                              double ry, double rz) {
    nlohmann::ordered_json record;
    record["aid"] = 0;
    record["spr_name"] = sprite;
    record["x"] = x;
    record["y"] = y;
    record["scale"] = scale;
    record["ry"] = ry;
    record["rz"] = rz;
    return record;
}

nlohmann::ordered_json townTable(const std::vector<nlohmann::ordered_json>& records,
                                 const std::string& wallpaper) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < records.size(); ++i) objects[std::to_string(i)] = records[i];
    nlohmann::ordered_json data;
    data["worldObjects"] = objects;
    data["wallpaper_back"] = wallpaper;
    data["CountWorldObject"] = records.size();
    return data;
}

nlohmann::ordered_json row(int videoType, int countFree) {
    return {{"video_type", videoType}, {"count_free", countFree}};
}

// Draws nine copies, so a shape sticking out on the right is completed at the left edge by the
// copy at dx = -1. The motif must draw the same thing on each call and reach no further than one
// tile outside.
void wrapped(cairo_t* cr, double size, const std::function<void(cairo_t*)>& motif) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            cairo_save(cr);
            cairo_translate(cr, dx * size, dy * size);
            motif(cr);
            cairo_restore(cr);
        }
    }
}

std::string townName(int number) {
    return numbered("world_", number);
}

std::string townFolder(int number) {
    return "world/" + townName(number);
}

std::string buttonPath(int number) {
    return numbered("world/town_button_", number);
}

bool isTownPath(const std::string& path) {
    return path.rfind("world/world_", 0) == 0;
}

bool wantsThumbnail(const StickerDef& sticker) {
    return std::max(sticker.w, sticker.h) > 220 || sticker.w >= 2 * sticker.h ||
           sticker.h >= 2 * sticker.w;
}

TownRegistrar::TownRegistrar(TownFn fn) {
    table().push_back(fn);
}

std::vector<TownDef> towns() {
    std::vector<TownDef> all;
    for (TownFn fn : table()) all.push_back(fn());
    // Registration order across source files is not fixed, so sorting makes the result stable; it
    // also puts equal numbers side by side for the check below.
    std::sort(all.begin(), all.end(),
              [](const TownDef& a, const TownDef& b) { return a.number < b.number; });
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].number == all[i - 1].number) {
            throw std::runtime_error("town defined twice: " + townName(all[i].number));
        }
    }
    return all;
}

}  // namespace assetgen::town
