// The twenty towns the build ships, read from the generated resources through a real
// catalogue: every set loads cleanly, follows the naming rules, covers the world view with its
// wallpapers, has pickable stickers, and every name its tables and default objects use exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/render_loaders.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "world/data/register_world_data.h"
#include "world/data/town_list.h"
#include "world/data/town_view.h"
#include "world/data/world_resources.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Town = Defines::eWorldMenuType;

// Towns are addressed by the numbers 0 to 19 cast to the enum, and the town list must have exactly
// this many entries, so a new town has to raise it.
constexpr int kTowns = 20;

// Finds the mark anywhere in the name. A name such as "old_bg_sky" therefore counts as a
// wallpaper, and the naming test then rejects it for not starting with it.
bool IsWallpaper(const std::string& name) {
    return name.find("bg_") != std::string::npos;
}

// The whole suite shares one catalogue over the shipped resources: loading twenty towns once.
class ShippedTowns : public ::testing::Test {
protected:
    // The order matters: the sink is added before anything loads, so it catches the messages of
    // every load, and the loaders and world data are registered before the first set is asked for.
    static void SetUpTestSuite() {
        app = new engine::App();
        app->log().SetEnabled(false);
        log = std::make_shared<engine::CaptureSink>();
        app->log().AddSink(log, true);
        catalogue = &app->Add<engine::ResourceCatalogue>(
            std::make_unique<engine::ResourceCatalogue>(TAVO_RESOURCES_DIR));
        engine::RegisterRenderLoaders(*catalogue);
        RegisterWorldData(*app);
        for (int i = 0; i < kTowns; ++i) {
            auto set = WorldResources::Load(WorldResources::ResourceName(static_cast<Town>(i)));
            if (set) set->Init();
            // A set that failed to load is kept as null, so that index i stays town i; the tests
            // assert on the entry before using it.
            sets.push_back(set);
        }
    }
    static void TearDownTestSuite() {
        // The sets are released first, while the app and the catalogue they were loaded through
        // still exist.
        sets.clear();
        delete app;
        app = nullptr;
    }

    // Serves both as the label in failure messages and as the name a loaded set must have.
    static std::string Where(int town) {
        return WorldResources::ResourceName(static_cast<Town>(town));
    }
    static Json ParsedText(const engine::TextAsset& text) {
        // Parsing without exceptions: malformed text gives a discarded value, which then fails the
        // caller's is_object check instead of ending the test with a throw.
        return Json::parse(text.text(), nullptr, false);
    }
    // Names of the set's menu sprites, in menu order.
    static std::vector<std::string> MenuNames(const WorldResources& set) {
        std::vector<std::string> names;
        if (const auto* sprites = set.GetSprites()) {
            // A null sprite becomes an empty name, which keeps the menu positions and makes the
            // naming test fail on it.
            for (const auto& s : *sprites) names.push_back(s ? s->name() : "");
        }
        return names;
    }

    static inline engine::App* app = nullptr;
    static inline std::shared_ptr<engine::CaptureSink> log;
    static inline engine::ResourceCatalogue* catalogue = nullptr;
    static inline std::vector<std::shared_ptr<WorldResources>> sets;
};

TEST_F(ShippedTowns, EverySetLoadsWithNoLoggedErrorOrWarning) {
    for (int i = 0; i < kTowns; ++i) {
        ASSERT_TRUE(sets[i]) << Where(i);
        EXPECT_EQ(sets[i]->name(), Where(i));
        EXPECT_TRUE(sets[i]->IsInitialised());
    }
    // The log is shared by the suite, so this covers the loading of all the towns and also
    // whatever tests that ran earlier have logged.
    for (const auto& line : log->lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
}

TEST_F(ShippedTowns, NamesFollowTheRules) {
    for (int i = 0; i < kTowns; ++i) {
        SCOPED_TRACE(Where(i));
        ASSERT_TRUE(sets[i]);
        const WorldResources& set = *sets[i];
        const std::vector<std::string> names = MenuNames(set);
        std::set<std::string> unique;
        int wallpapers = 0, stickers = 0;
        for (const std::string& name : names) {
            ASSERT_FALSE(name.empty()) << "an empty menu entry";
            // The insert fails on a name already seen. The filled set is used again below to match
            // thumbnails to menu names.
            EXPECT_TRUE(unique.insert(name).second) << name << " is used twice";
            if (IsWallpaper(name)) {
                ++wallpapers;
                EXPECT_TRUE(name.starts_with("bg_")) << name;
            } else {
                ++stickers;
                EXPECT_EQ(name.find("tiled"), std::string::npos)
                    << name << ": only wallpapers tile";
            }
            // The mark may stand only at the end: "bg_grass_tiled" passes, "bg_tiled_grass" does
            // not.
            if (name.find("tiled") != std::string::npos) {
                EXPECT_TRUE(name.ends_with("_tiled")) << name;
            }
        }
        // The default wallpaper is among those counted, since it has to be in the menu as well.
        EXPECT_GE(wallpapers, 3) << "a default wallpaper and at least two more";
        EXPECT_LE(wallpapers, 4);
        EXPECT_GE(stickers, 14);
        EXPECT_LE(stickers, 24);
        ASSERT_TRUE(set.GetWallPaperBackSprite());
        EXPECT_TRUE(set.GetWallPaperBackSprite()->name().starts_with("bg_"));
        // Compares the sprites themselves, so another sprite of the same name would not do.
        EXPECT_EQ(set.LoadSprite(set.GetWallPaperBackSprite()->name()),
                  set.GetWallPaperBackSprite())
            << "the default wallpaper is offered in the menu too";
        EXPECT_GE(set.GetAvatarScaleFactor(), 0.5f);
        EXPECT_LE(set.GetAvatarScaleFactor(), 1.0f);
        // A thumbnail is named after its sticker, so the menu places the sticker, not the picture
        // (and applies the full wallpaper, not its menu picture).
        if (set.m_res.m_thumbnails) {
            for (const auto& thumb : *set.m_res.m_thumbnails) {
                ASSERT_TRUE(thumb);
                EXPECT_TRUE(unique.count(thumb->name()))
                    << thumb->name() << " belongs to no sticker";
                // Sticker and thumbnail share a name, so the two look-ups must be kept apart:
                // LoadSprite must not return the thumbnail, and GetThumbnails must return exactly
                // this one.
                EXPECT_NE(set.LoadSprite(thumb->name()), thumb) << thumb->name();
                EXPECT_EQ(set.GetThumbnails(thumb->name()), thumb);
                EXPECT_LE(std::max(thumb->rect().width, thumb->rect().height), 128.0f);
            }
        }
        // The menu shows every wallpaper from its thumbnail, never the full-size picture, and
        // with the wallpaper's own shape.
        for (const std::string& name : names) {
            if (!IsWallpaper(name)) continue;
            SCOPED_TRACE(name);
            const auto thumb = set.GetThumbnails(name);
            const auto wallpaper = set.LoadSprite(name);
            ASSERT_TRUE(thumb) << "a wallpaper without a menu picture";
            ASSERT_TRUE(wallpaper);
            // Textures are compared because a second sprite over the same texture would still
            // bring the full-size picture into the menu.
            EXPECT_NE(thumb->texture(), wallpaper->texture());
            // The tolerance leaves little room for rounding. For a 1920x1080 wallpaper the shape
            // is 1.778: a 128x72 thumbnail matches it, while 128x71 gives 1.803 and fails.
            const float shape = wallpaper->rect().width / wallpaper->rect().height;
            EXPECT_NEAR(thumb->rect().width / thumb->rect().height, shape, 0.02f);
        }
    }
}

TEST_F(ShippedTowns, WallpapersCoverTheWorldViewOnEveryScreenShape) {
    // One image takes every wallpaper in turn; only the size returned for each is checked.
    ui::Image* image = ui::CreateUIObject("wallpaper")->AddComponent<ui::Image>();
    const engine::Vec2 screens[] = {{1920, 1080}, {1080, 1920}, {1280, 720}, {720, 1280},
                                    {2400, 1080}, {1024, 768},  {768, 1024}};
    int tiledTowns = 0;
    for (int i = 0; i < kTowns; ++i) {
        SCOPED_TRACE(Where(i));
        ASSERT_TRUE(sets[i]);
        bool tiled = false;
        for (const auto& sprite : *sets[i]->GetSprites()) {
            if (!IsWallpaper(sprite->name())) continue;
            SCOPED_TRACE(sprite->name());
            // Shown as the wallpaper manager shows it, centred on the town.
            const engine::Vec2 shown = Defines::SetWallPapertBack(sprite, image);
            // Both sides must reach the view on each screen, wide and tall, or a strip beside the
            // wallpaper would stay bare.
            for (engine::Vec2 screen : screens) {
                const engine::Vec2 view = townview::ViewSize(screen);
                EXPECT_GE(shown.x, view.x) << screen.x << "x" << screen.y;
                EXPECT_GE(shown.y, view.y) << screen.x << "x" << screen.y;
            }
            if (sprite->name().find("tiled") == std::string::npos) continue;
            tiled = true;
            // Whole tiles fill the town area, so no tile is cut at its edge.
            const engine::Rect r = sprite->rect();
            // The tile's size in canvas units, 100 to a sprite unit: 256 pixels at 200 pixels per
            // unit make 128. The remainder below must be exactly zero, so the town area has to be
            // a whole multiple of the tile both ways.
            const float tileW = r.width * 100 / sprite->pixelsPerUnit();
            const float tileH = r.height * 100 / sprite->pixelsPerUnit();
            EXPECT_EQ(std::fmod(townview::kTownArea.x, tileW), 0.0f);
            EXPECT_EQ(std::fmod(townview::kTownArea.y, tileH), 0.0f);
        }
        // Adds one for a town however many tiled wallpapers it has.
        tiledTowns += tiled;
    }
    EXPECT_GE(tiledTowns, 5);
}

// Pixels that change sharply across one column (or row) boundary of the texture.
int SharpSteps(const engine::Texture2D& t, int a, int b, bool columns) {
    // With columns set, a and b are x positions and k runs over the rows; otherwise they are y
    // positions and k runs along the width.
    const int n = columns ? t.height() : t.width();
    int steps = 0;
    for (int k = 0; k < n; ++k) {
        const engine::Color32 p = columns ? t.GetPixel32(a, k) : t.GetPixel32(k, a);
        const engine::Color32 q = columns ? t.GetPixel32(b, k) : t.GetPixel32(k, b);
        // The largest difference of the three colour channels decides, and alpha is left out. From
        // (200, 100, 50) to (200, 30, 50) it is 70, which counts as sharp; exactly 60 does not.
        const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        steps += d > 60;
    }
    return steps;
}

// The tile is its own measure, so a pattern with hard edges, such as bricks, passes as long as its
// seam is no harsher than its sharpest inner boundary.
TEST_F(ShippedTowns, TiledWallpapersRepeatWithoutASeam) {
    int checked = 0;
    for (int i = 0; i < kTowns; ++i) {
        ASSERT_TRUE(sets[i]);
        for (const auto& sprite : *sets[i]->GetSprites()) {
            if (sprite->name().find("tiled") == std::string::npos) continue;
            SCOPED_TRACE(Where(i) + " " + sprite->name());
            const engine::Texture2D* tile = sprite->texture2D();
            ASSERT_NE(tile, nullptr);
            ++checked;
            // Across the seam (last column to first) the picture jumps no more than it does
            // anywhere inside the tile.
            for (bool columns : {true, false}) {
                const int size = columns ? tile->width() : tile->height();
                int worstInside = 0;
                // Stops one short of the end, so the seam is not part of its own measure: for a
                // size of 4 the inner pairs are 0-1, 1-2 and 2-3, and the seam is 3-0.
                for (int k = 0; k + 1 < size; ++k) {
                    worstInside = std::max(worstInside, SharpSteps(*tile, k, k + 1, columns));
                }
                EXPECT_LE(SharpSteps(*tile, size - 1, 0, columns), worstInside)
                    << (columns ? "left and right edges" : "top and bottom edges");
            }
        }
    }
    // Without a minimum the test would pass with no tiled wallpaper found at all. It counts
    // wallpapers, not towns.
    EXPECT_GE(checked, 5);
}

TEST_F(ShippedTowns, StickersArePickablePicturesWithAClearBackground) {
    for (int i = 0; i < kTowns; ++i) {
        ASSERT_TRUE(sets[i]);
        for (const auto& sprite : *sets[i]->GetSprites()) {
            if (IsWallpaper(sprite->name())) continue;
            SCOPED_TRACE(Where(i) + " " + sprite->name());
            // The pick test reads the texture at the sticker's own pixels from its centre.
            EXPECT_EQ(sprite->pivotNormalised(), engine::Vec2(0.5f, 0.5f));
            // At this density one texture pixel is one canvas unit at scale 1, so the pixel limit
            // below is also the size shown.
            EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
            const engine::Texture2D* t = sprite->texture2D();
            ASSERT_NE(t, nullptr) << "not readable";
            // Its own rectangle of the texture, which may be a page shared with the others.
            const engine::Rect& r = sprite->rect();
            // Each pixel read below adds this offset; without it a sticker on a shared page would
            // be judged by its neighbours' pixels.
            const int x0 = int(r.x), y0 = int(r.y), w = int(r.width), h = int(r.height);
            EXPECT_LE(std::max(w, h), 400) << "larger than it is shown";
            for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1},
                                std::pair{w - 1, h - 1}}) {
                EXPECT_EQ(t->GetPixel32(x0 + x, y0 + y).a, 0) << "corner " << x << "," << y;
            }
            int opaque = 0;
            for (int y = 0; y < h; ++y) {
                // Only fully opaque pixels count, so soft edges and shadows do not help a sticker
                // pass. One of 200x120 has 24000 pixels and needs more than 4000 opaque.
                for (int x = 0; x < w; ++x) opaque += t->GetPixel32(x0 + x, y0 + y).a == 255;
            }
            // The drawing fills its rectangle: little is spent on transparent margins.
            EXPECT_GT(opaque, w * h / 6);
        }
    }
}

TEST_F(ShippedTowns, PlainWallpapersCarryNoAlphaPlane) {
    for (int i = 0; i < kTowns; ++i) {
        ASSERT_TRUE(sets[i]);
        for (const auto& sprite : *sets[i]->GetSprites()) {
            if (!IsWallpaper(sprite->name())) continue;
            SCOPED_TRACE(sprite->path());
            // The file itself is read, because a loaded texture gives an alpha for every pixel
            // whether or not the picture stores one. The sprite's path is relative to the
            // resources and has no extension.
            std::ifstream png(fs::path(TAVO_RESOURCES_DIR) / (sprite->path() + ".png"),
                              std::ios::binary);
            // Just enough to reach the colour type, the byte at index 25: 8 bytes of signature, 8
            // of chunk length and type, 4 each for width and height, then the bit depth. A missing
            // or shorter file fails the read.
            char header[26] = {};
            ASSERT_TRUE(png.read(header, sizeof header));
            EXPECT_EQ(header[25], 2) << "PNG colour type: RGB";
        }
    }
}

TEST_F(ShippedTowns, PurchaseTablesNameTheirTownsSpritesAndUseEveryRule) {
    std::set<int> videoTypes;
    bool freeFirst = false, freeEven = false, freeOdd = false, allLocked = false;
    int towns = 0;
    for (int i = 0; i < kTowns; ++i) {
        SCOPED_TRACE(Where(i));
        ASSERT_TRUE(sets[i]);
        const auto* rows = sets[i]->PurchaseRows();
        // A town may have no table, so null rows are accepted here; once the table is there, they
        // mean it did not load.
        if (!sets[i]->m_txt_purchase_items) continue;
        ASSERT_NE(rows, nullptr) << "the table does not load";
        ++towns;
        ASSERT_TRUE(rows->count(WorldResources::kSettingRow)) << "no \"setting\" row";
        for (const auto& [name, row] : *rows) {
            // The setting row is included, so a video type used only there counts as used.
            videoTypes.insert(row.video_type);
            EXPECT_GE(row.video_type, 0);
            EXPECT_LE(row.video_type, 2);
            if (name == WorldResources::kSettingRow) {
                // The flags gather over all the towns, so each rule must be used somewhere, not
                // everywhere. A count of 3 marks the first kind, -1 the even, -2 the odd, and 0 or
                // -3 the locked one.
                freeFirst |= row.count_free > 0;
                freeEven |= row.count_free == -1;
                freeOdd |= row.count_free == -2;
                allLocked |= row.count_free == 0 || row.count_free < -2;
                // The setting row names no sprite, so it must not reach the look-up below.
                continue;
            }
            EXPECT_TRUE(sets[i]->LoadSprite(name)) << name << " is not a sprite of the town";
        }
    }
    EXPECT_GE(towns, 8) << "about half the towns";
    EXPECT_LE(towns, 12);
    EXPECT_TRUE(videoTypes.count(1) && videoTypes.count(2));
    EXPECT_TRUE(freeFirst && freeEven && freeOdd && allLocked);
}

TEST_F(ShippedTowns, DefaultObjectsNameTheirTownsStickersAndShowOnTheFirstVisit) {
    int towns = 0, partialRecords = 0;
    const char* members[] = {"aid", "spr_name", "x", "y", "scale", "ry", "rz"};
    for (int i = 0; i < kTowns; ++i) {
        SCOPED_TRACE(Where(i));
        ASSERT_TRUE(sets[i]);
        // Default objects are optional; the minimum after the loop keeps the test from passing on
        // none.
        if (!sets[i]->m_txt_saveData) continue;
        ++towns;
        const Json data = ParsedText(*sets[i]->m_txt_saveData);
        ASSERT_TRUE(data.is_object());
        ASSERT_TRUE(data.contains("worldObjects") && data["worldObjects"].is_object());
        const std::string wallpaper = data.value("wallpaper_back", std::string());
        if (!wallpaper.empty()) {
            EXPECT_TRUE(IsWallpaper(wallpaper));
            EXPECT_TRUE(sets[i]->LoadSprite(wallpaper)) << wallpaper;
        }
        EXPECT_GE(data["worldObjects"].size(), 4u) << "the first visit looks alive";
        EXPECT_LE(data["worldObjects"].size(), size_t(Defines::MAX_WORLD_COUNT));
        for (const auto& [id, record] : data["worldObjects"].items()) {
            SCOPED_TRACE(id);
            // The id must survive a round trip through a number: "007" comes back as "7" and "12a"
            // as "12", so both fail.
            EXPECT_EQ(id, std::to_string(std::strtoll(id.c_str(), nullptr, 10))) << "a decimal id";
            ASSERT_TRUE(record.is_object());
            const std::string sprite = record.value("spr_name", std::string());
            EXPECT_TRUE(sets[i]->LoadSprite(sprite)) << sprite;
            EXPECT_FALSE(IsWallpaper(sprite)) << "a wallpaper is not an object";
            // A record without the member reads as 0 and passes; only a positive value is refused.
            EXPECT_LE(record.value("aid", 0), 0) << "a sticker";
            int present = 0;
            for (const char* m : members) present += record.contains(m);
            // The 7 is the length of the members list above and must change with it.
            partialRecords += present < 7;
            // Inside the 16:9 view, so the first visit shows it.
            EXPECT_LE(std::abs(record.value("x", 0.0)), townview::kReference.x / 2);
            // Positions count from the town's centre, so the limit is half the view either way,
            // and a missing coordinate reads as 0, the centre. Only the sticker's own position is
            // checked, not how far its picture reaches.
            EXPECT_LE(std::abs(record.value("y", 0.0)), townview::kReference.y / 2);
        }
    }
    EXPECT_GE(towns, 4);
    EXPECT_GT(partialRecords, 0) << "records that leave members to the defaults";
}

TEST_F(ShippedTowns, TheTownListNamesEveryTownOnceWithItsButton) {
    const TownList list = TownList::Load(*catalogue);
    // Asserted before the loop, which indexes the entries up to this count.
    ASSERT_EQ(list.entries().size(), size_t(kTowns));
    std::set<std::string> labels;
    for (int i = 0; i < kTowns; ++i) {
        const TownListEntry& entry = list.entries()[i];
        SCOPED_TRACE(entry.name);
        // The position in the list must equal the town's number, which also rules out a town
        // listed twice.
        EXPECT_EQ(entry.town, static_cast<Town>(i)) << "in town order";
        EXPECT_TRUE(labels.insert(entry.name).second) << "two towns share a label";
        auto button = catalogue->Load<engine::Sprite>(entry.button);
        ASSERT_TRUE(button) << entry.button;
        EXPECT_LE(std::max(button->rect().width, button->rect().height), 200.0f);
    }
}

}  // namespace
