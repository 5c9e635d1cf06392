// The atlas pages assetgen packs a resource set's pictures onto: each picture comes back from
// its page exactly as its own PNG held it, padded by its own edge pixels, and pictures drawn
// one after another share a page.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/tools/assetgen_support.h"
#include "tools/assetgen/atlas.h"
#include "tools/assetgen/emitter.h"
#include "tools/assetgen/png_writer.h"

namespace atlas_pack_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

using SurfacePtr = std::shared_ptr<cairo_surface_t>;

// When reading fails cairo returns a surface with an error status, not null, so the status has to
// be checked before the pixels are used.
SurfacePtr Load(const fs::path& file) {
    return SurfacePtr(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
}

// Gives the raw premultiplied ARGB32 value. The flush finishes pending drawing before the memory
// is read, and the stride counts bytes, so the row is found before the cast to 32-bit pixels.
// Nothing checks x and y against the size.
std::uint32_t At(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Every pixel different and the edges opaque, so a shifted rect or a neighbour's texel shows;
// `seed` tells pictures apart. The middle column is see-through.
SurfacePtr Picture(int w, int h, int seed) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    cairo_surface_flush(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s.get()) +
                                                     y * cairo_image_surface_get_stride(s.get()));
        for (int x = 0; x < w; ++x) {
            // ARGB32 colours are premultiplied, so each channel below is scaled by the alpha: in
            // the middle column a value of 200 becomes 200 * 128 / 255 = 100.
            const std::uint32_t a = x == w / 2 ? 0x80 : 0xff;
            const std::uint32_t r = (x * 7 + seed * 50) % 256 * a / 255;
            const std::uint32_t g = (y * 5 + seed * 20) % 256 * a / 255;
            const std::uint32_t b = (x + y + seed) % 256 * a / 255;
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    // Cairo must be told that the pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(s.get());
    return s;
}

ordered_json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return ordered_json::parse(in);
}

// Keeps a picture together with the path it is emitted under, so the test can compare the page
// with the source afterwards.
struct Emitted {
    std::string path;
    SurfacePtr surface;
};

// Hands over both the surface and its encoded PNG, so the emitter has the pixels as well as the
// bytes of a separate file.
void Emit(assetgen::Emitter& out, const Emitted& e, const assetgen::SpriteMeta& meta = {}) {
    out.sprite(e.path, e.surface, meta, assetgen::encodePng(e.surface.get()));
}

// Emits small parts, two thumbnails and one wide picture as a single set, then checks the pages on
// disk against each picture's own PNG. The parts differ in size and seed, so a swapped or shifted
// rect shows up as a wrong pixel.
TEST(AtlasPages, APackedPictureIsItsOwnPngPixelForPixelAndPaddedByItsOwnEdge) {
    assetgen_test::TempDir dir;
    assetgen::Emitter out(dir.path());
    const std::vector<Emitted> parts = {{"avatar/t/a", Picture(30, 20, 1)},
                                        {"avatar/t/b", Picture(17, 33, 2)},
                                        {"avatar/t/c", Picture(64, 8, 3)}};
    const Emitted thumb{"avatar/t/thumb/a", Picture(12, 12, 4)};
    const Emitted thumb2{"avatar/t/thumb/b", Picture(12, 12, 5)};
    const Emitted wallpaper{"avatar/t/wide", Picture(1100, 4, 6)};
    // The parts carry different meta on purpose: this one a pivot and ppu, the next a border of 3.
    // Both are looked up again after packing.
    Emit(out, parts[0], {0.2, 0.9, 100, std::nullopt});
    Emit(out, parts[1], assetgen::nineSlice(3));
    Emit(out, parts[2]);
    Emit(out, thumb);
    Emit(out, thumb2);
    Emit(out, wallpaper);
    ordered_json set;
    set["type"] = "AvatarResources";
    // The wide picture is listed with the parts, so being absent from the set cannot be the reason
    // it stays out of the pages.
    set["m_sprits"] = {parts[0].path, parts[1].path, parts[2].path, wallpaper.path};
    set["m_thumbnails"] = {thumb.path, thumb2.path};
    out.asset("res_t", set);
    // Pages and rects are read only after finish, once the set and all its pictures have been
    // handed over.
    out.finish();

    std::string partsPage;
    for (const Emitted& e : parts) {
        SCOPED_TRACE(e.path);
        EXPECT_FALSE(fs::exists(dir.path() / (e.path + ".png"))) << "lives on its page only";
        const ordered_json meta = ReadJson(dir.path() / (e.path + ".sprite.json"));
        const std::string page = meta.at("page");
        // The first part sets the expected page and the later ones are compared with it.
        if (partsPage.empty()) partsPage = page;
        EXPECT_EQ(page, partsPage) << "small parts of one set share a page";
        const auto rect = meta.at("rect");
        // The rect covers the picture alone; the padding ring lies outside it, as the checks at x
        // - d and y - d below rely on.
        const int x = rect[0], y = rect[1], w = rect[2], h = rect[3];
        // The picture as its own PNG would have held it.
        const auto png = assetgen::encodePng(e.surface.get());
        // PNG stores colours without premultiplied alpha, so writing and reading can round the
        // see-through column. Comparing with a reloaded file instead of the source surface allows
        // for that. The temporary stream closes at the end of the statement, before the file is
        // loaded, and each part overwrites the same file.
        std::ofstream(dir.path() / "own.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        auto own = Load(dir.path() / "own.png");
        auto sheet = Load(dir.path() / (page + ".png"));
        // Stops here on a page that did not load, because the pixel reads below need valid image
        // data.
        ASSERT_EQ(cairo_surface_status(sheet.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_LE(std::max(cairo_image_surface_get_width(sheet.get()),
                           cairo_image_surface_get_height(sheet.get())),
                  assetgen::kAtlasPageSize);
        // The sizes must agree before the loops run, or At would read outside the smaller picture.
        ASSERT_EQ(w, cairo_image_surface_get_width(own.get()));
        ASSERT_EQ(h, cairo_image_surface_get_height(own.get()));
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                ASSERT_EQ(At(sheet.get(), x + px, y + py), At(own.get(), px, py))
                    << "pixel " << px << "," << py;
            }
        }
        // The ring round the picture repeats its edge, so filtering never reaches a neighbour.
        for (int d = 1; d <= assetgen::kExtrude; ++d) {
            // The row d above the picture must equal its first row, and the row d below its last.
            // With y = 10 and h = 20 the last row is 29, so d = 1 reads rows 9 and 30.
            for (int px = 0; px < w; ++px) {
                EXPECT_EQ(At(sheet.get(), x + px, y - d), At(own.get(), px, 0));
                EXPECT_EQ(At(sheet.get(), x + px, y + h - 1 + d), At(own.get(), px, h - 1));
            }
            for (int py = 0; py < h; ++py) {
                EXPECT_EQ(At(sheet.get(), x - d, y + py), At(own.get(), 0, py));
                EXPECT_EQ(At(sheet.get(), x + w - 1 + d, y + py), At(own.get(), w - 1, py));
            }
            // Of the four corners only the top left is checked, along its diagonal.
            EXPECT_EQ(At(sheet.get(), x - d, y - d), At(own.get(), 0, 0)) << "corner";
        }
    }
    // Pivot, ppu and border come along unchanged.
    const ordered_json a = ReadJson(dir.path() / "avatar/t/a.sprite.json");
    EXPECT_DOUBLE_EQ(a["pivot"][0].get<double>(), 0.2);
    EXPECT_DOUBLE_EQ(a["pivot"][1].get<double>(), 0.9);
    EXPECT_EQ(a["ppu"], 100);
    EXPECT_EQ(ReadJson(dir.path() / "avatar/t/b.sprite.json")["border"],
              ordered_json({3, 3, 3, 3}));

    // Menu pictures get pages of their own; a picture too large to share stays a file.
    const std::string thumbPage = ReadJson(dir.path() / (thumb.path + ".sprite.json")).at("page");
    // The set names its thumbnails in a separate list, and they must not land on the page the
    // parts share.
    EXPECT_NE(thumbPage, partsPage);
    EXPECT_TRUE(fs::exists(dir.path() / (thumbPage + ".png")));
    EXPECT_TRUE(fs::exists(dir.path() / (wallpaper.path + ".png")));
    // With no page and no meta of its own, the wide picture gets a PNG but no sprite file.
    EXPECT_FALSE(fs::exists(dir.path() / (wallpaper.path + ".sprite.json")));
}

// Checks the packer directly first, for page count, page order and overlaps, then goes through the
// emitter to see which order decides who shares a page.
TEST(AtlasPages, PicturesDrawnOneAfterAnotherShareAPage) {
    // 20 pictures of 600 x 600: nine fit on a page. Listed in one order, drawn in another.
    std::vector<SurfacePtr> surfaces;
    std::vector<assetgen::AtlasItem> items;
    for (int i = 0; i < 20; ++i) {
        // Widths cycle through 600, 560 and 520 and heights through 600, 570, 540 and 510, so the
        // packer has to cope with mixed sizes; item 5 is 520 x 570.
        surfaces.push_back(Picture(600 - (i % 3) * 40, 600 - (i % 4) * 30, i));
        // The item holds a bare pointer, so `surfaces` must outlive the packing. Growth of the
        // vector moves the shared pointers but not the surfaces they own.
        items.push_back({"p" + std::to_string(i), surfaces.back().get()});
    }
    const assetgen::AtlasPages pages = assetgen::packAtlas(items);
    // At nine to a page, 20 pictures take pages of 9, 9 and 2.
    ASSERT_EQ(pages.pages.size(), 3u);
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Page numbers never go down along the item order, so neighbours in the list are on the
        // same page or the break falls between them.
        EXPECT_LE(pages.placements[i - 1].page, pages.placements[i].page) << "item " << i;
    }
    // No two pictures (with their rings) overlap on a page.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const auto& p = pages.placements[i];
            const auto& q = pages.placements[j];
            if (p.page != q.page) continue;
            // Placements leave out the rings, so two pictures need room for both of theirs. Were
            // kExtrude 2, a 600 wide picture at x = 0 would need its right neighbour at 604 or
            // later.
            const int e = 2 * assetgen::kExtrude;
            const bool apart = p.x + p.width + e <= q.x || q.x + q.width + e <= p.x ||
                               p.y + p.height + e <= q.y || q.y + q.height + e <= p.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }

    // Through the emitter, the set's drawing order rules over its listed order.
    assetgen_test::TempDir dir;
    assetgen::Emitter out(dir.path());
    ordered_json list = ordered_json::array();
    std::vector<std::string> backToFront;
    for (int i = 0; i < 12; ++i) {
        const Emitted e{"avatar/t/p" + std::to_string(i), surfaces[std::size_t(i)]};
        Emit(out, e);
        list.push_back(e.path);
        // Inserting at the front turns p0 to p11 into p11 down to p0, while the set lists them in
        // rising order.
        backToFront.insert(backToFront.begin(), e.path);  // drawn in the reverse order
    }
    out.asset("res_t", {{"type", "AvatarResources"}, {"m_sprits", list}});
    out.drawingOrder("res_t", backToFront);
    out.finish();
    auto pageOf = [&](const std::string& path) {
        return ReadJson(dir.path() / (path + ".sprite.json")).at("page").get<std::string>();
    };
    // Nine fit on a page, so by drawing order p11 to p3 share one and p2 to p0 the next. By listed
    // order p2 and p3 would share a page, and the second check would fail.
    EXPECT_EQ(pageOf(backToFront[0]), pageOf(backToFront[8]));
    EXPECT_NE(pageOf(backToFront[8]), pageOf(backToFront[9]));
    EXPECT_EQ(pageOf(backToFront[9]), pageOf(backToFront[11]));
}

}  // namespace
}  // namespace atlas_pack_test
