/*
 * Packs pictures onto shared pages in two stages. packAtlas first settles the layout: it lengthens
 * a run of items for as long as shelfPack can place them all, records their placements and starts
 * the next page. Only then does it create the surfaces, each cut to its layout's extent, and
 * blitExtruded copies the pixels in. Slots include the border on all sides, while placements give
 * the picture inside it.
 */
#include "tools/assetgen/atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace assetgen {
namespace {

// The first item on a shelf fixes its height, and `used` is both the width taken and the x of the
// next item.
struct Shelf {
    int y = 0, height = 0, used = 0;
};

struct PageLayout {
    std::vector<Shelf> shelves;
    int width = 0, height = 0;  // extent used so far
};

// Copies `src` to (x, y) of `page`, its border pixels repeated kExtrude pixels outward.
void blitExtruded(cairo_surface_t* page, cairo_surface_t* src, int x, int y) {
    // Cairo may still hold pending drawing, which must reach the pixel memory before it is read
    // directly.
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    const int sstride = cairo_image_surface_get_stride(src);
    const int dstride = cairo_image_surface_get_stride(page);
    const auto* s = cairo_image_surface_get_data(src);
    auto* d = cairo_image_surface_get_data(page);
    for (int dy = -kExtrude; dy < h + kExtrude; ++dy) {
        // For a picture 10 rows high, dy runs from -2 to 11: rows -2 and -1 read row 0, and rows
        // 10 and 11 read row 9. Columns work the same way.
        const int sy = std::clamp(dy, 0, h - 1);
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        const auto* srow = reinterpret_cast<const std::uint32_t*>(s + std::ptrdiff_t(sstride) * sy);
        auto* drow = reinterpret_cast<std::uint32_t*>(d + std::ptrdiff_t(dstride) * (y + dy));
        for (int dx = -kExtrude; dx < w + kExtrude; ++dx) {
            drow[x + dx] = srow[std::clamp(dx, 0, w - 1)];
        }
    }
}

// Shelf positions for items [first, last) on one page, tallest first; false when they do not
// fit. `spots` gets each item's top-left corner (extrusion included) and `layout` the extent.
bool shelfPack(const std::vector<AtlasItem>& items, std::size_t first, std::size_t last,
               std::vector<std::pair<int, int>>& spots, PageLayout& layout) {
    auto widthOf = [&](std::size_t i) {
        return cairo_image_surface_get_width(items[i].surface) + 2 * kExtrude;
    };
    auto heightOf = [&](std::size_t i) {
        return cairo_image_surface_get_height(items[i].surface) + 2 * kExtrude;
    };
    // `order` holds indexes into the whole item list, while `spots` counts from `first`.
    std::vector<std::size_t> order(last - first);
    std::iota(order.begin(), order.end(), first);
    // Equal heights keep the listed order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return heightOf(a) > heightOf(b); });
    layout = {};
    spots.assign(last - first, {0, 0});
    // Slots of 1200x600, 1000x500 and 800x400 go to (0, 0), (0, 600) and (1200, 0). The second
    // would reach 2200 on the first shelf and opens a new one, but the third ends at 2000 and fits
    // there. The extent becomes 2000x1100.
    for (std::size_t i : order) {
        const int w = widthOf(i), h = heightOf(i);
        Shelf* spot = nullptr;
        for (Shelf& shelf : layout.shelves) {
            if (h <= shelf.height && shelf.used + w <= kAtlasPageSize) {
                spot = &shelf;
                break;
            }
        }
        if (!spot) {
            const int top =
                layout.shelves.empty() ? 0 : layout.shelves.back().y + layout.shelves.back().height;
            if (top + h > kAtlasPageSize || w > kAtlasPageSize) return false;
            layout.shelves.push_back({top, h, 0});
            // Taken after the push, since growing the vector can move the shelves.
            spot = &layout.shelves.back();
        }
        spots[i - first] = {spot->used, spot->y};
        spot->used += w;
        layout.width = std::max(layout.width, spot->used);
        layout.height = std::max(layout.height, spot->y + h);
    }
    return true;
}

}  // namespace

AtlasPages packAtlas(const std::vector<AtlasItem>& items) {
    AtlasPages out;
    out.placements.resize(items.size());
    std::vector<PageLayout> layouts;
    std::vector<std::pair<int, int>> spots, best;
    for (std::size_t first = 0; first < items.size();) {
        // The longest run from `first` that one page holds.
        PageLayout layout, bestLayout;
        std::size_t last = first;
        // Each try lays out the whole run afresh, because a taller newcomer can move the items
        // before it. A failed try has already overwritten `spots` and `layout`, so the last fit is
        // kept in `best` and `bestLayout`.
        while (last < items.size() && shelfPack(items, first, last + 1, spots, layout)) {
            ++last;
            best = spots;
            bestLayout = layout;
        }
        // Not even one item fitted. Going on would leave `first` where it is and loop forever.
        // With the border on both sides, the longest side that fits is 2044.
        if (last == first) {
            throw std::runtime_error("picture too large for an atlas page: " + items[first].path);
        }
        // The layout is pushed only after this loop, so layouts.size() is still the index of the
        // current page.
        for (std::size_t i = first; i < last; ++i) {
            const auto [x, y] = best[i - first];
            out.placements[i] = {items[i].path,
                                 int(layouts.size()),
                                 x + kExtrude,
                                 y + kExtrude,
                                 cairo_image_surface_get_width(items[i].surface),
                                 cairo_image_surface_get_height(items[i].surface)};
        }
        layouts.push_back(bestLayout);
        first = last;
    }

    for (const PageLayout& l : layouts) {
        cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.width, l.height);
        if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot make an atlas page");
        }
        // Transparent between the pictures.
        cairo_surface_flush(page);
        std::memset(cairo_image_surface_get_data(page), 0,
                    std::size_t(cairo_image_surface_get_stride(page)) * l.height);
        // The shared pointer owns the surface from here and destroys it with its last holder.
        out.pages.emplace_back(page, cairo_surface_destroy);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AtlasPlacement& p = out.placements[i];
        blitExtruded(out.pages[std::size_t(p.page)].get(), items[i].surface, p.x, p.y);
    }
    // The pixels were written behind cairo's back, so it must be told before the pages are used
    // further.
    for (auto& page : out.pages) cairo_surface_mark_dirty(page.get());
    return out;
}

}  // namespace assetgen
