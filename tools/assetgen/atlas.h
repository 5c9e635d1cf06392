#pragma once
// Atlas pages: the pictures a resource set lists are packed onto a few shared pages, so the
// game draws a whole avatar or a sticker panel from one texture in one call.
//
// Each listed picture is copied onto a page with its edge pixels repeated kExtrude pixels
// outward, so filtering at the picture's edge reads its own edge texels, never a neighbour's.
// The sprite then names its page and rectangle in PATH.sprite.json:
//   {"pivot": [x, y], "ppu": 100, "page": "atlas/SET/NAME_0", "rect": [x, y, w, h]}
// the rectangle in page pixels from the page's top-left corner, as the PNG stores its rows.
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kAtlasPageSize = 2048;
inline constexpr int kExtrude = 2;
// Pictures with a side longer than this (wallpapers) stay files of their own.
inline constexpr int kAtlasLargestSide = 1024;

struct AtlasItem {
    std::string path;
    cairo_surface_t* surface;  // ARGB32 image surface, not owned
};

struct AtlasPlacement {
    std::string path;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // the picture itself, top-left origin
};

struct AtlasPages {
    std::vector<std::shared_ptr<cairo_surface_t>> pages;
    std::vector<AtlasPlacement> placements;  // in the order of the items
};

// Packs the items onto pages of at most kAtlasPageSize square, each cut to what it holds. Pages
// hold runs of consecutive items (list them in drawing order: pictures drawn one after another
// then share a page, and so a call); within a page they stand on shelves, tallest first.
// Throws for an item that cannot fit on a page.
AtlasPages packAtlas(const std::vector<AtlasItem>& items);

}  // namespace assetgen
