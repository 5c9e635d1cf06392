// The background shows the town's own wallpaper or a picked one, from a tiny town set; what is
// no wallpaper leaves it as it was.
#include "world/wallpaper/wall_paper_manager.h"

#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/render/render_loaders.h"
#include "platform/render/sprite.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/resource_folder.h"
#include "world/data/register_world_data.h"
#include "world/data/world_resources.h"

namespace {

// Holds one town with its own wallpaper, a tiled one and a plain bench, and a second town with
// only the bench. The manager's background image is assigned by hand.
class Wallpaper : public ::testing::Test {
protected:
    Wallpaper() {
        app.log().SetEnabled(false);
        catalogue = &app.Add<engine::ResourceCatalogue>(
            std::make_unique<engine::ResourceCatalogue>(folder.path()));
        engine::RegisterRenderLoaders(*catalogue);
        RegisterWorldData(app);
        // The three pictures differ in size, so a size expectation also shows which of them was
        // used.
        folder.WritePng("world/t1/bg_street.png", 300, 200);
        folder.WritePng("world/t1/bg_grass_tiled.png", 64, 64);
        folder.WritePng("world/t1/bench.png", 30, 20);
        folder.Write("res_world_001.asset.json",
                     R"({"type": "WorldResources",
                         "m_res": {"m_wallpaper_back": "world/t1/bg_street",
                                   "m_sprits": ["world/t1/bg_street", "world/t1/bg_grass_tiled",
                                                "world/t1/bench"]}})");
        folder.Write("res_world_002.asset.json",
                     R"({"type": "WorldResources", "m_res": {"m_sprits": ["world/t1/bench"]}})");
        engine::SceneObject* manager = ui::CreateUIObject("wallpaper");
        engine::SceneObject* bg = ui::CreateUIObject("bg", manager);
        background = bg->AddComponent<ui::Image>();
        wallpaper = manager->AddComponent<WallPaperManager>();
        wallpaper->m_img_bg_simple = background;
    }
    std::shared_ptr<WorldResources> Town(const std::string& name) {
        auto set = catalogue->Load<WorldResources>(name);
        if (set) set->Init();
        return set;
    }

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    engine::App app;
    engine::ResourceCatalogue* catalogue = nullptr;
    ui::Image* background = nullptr;
    WallPaperManager* wallpaper = nullptr;
};

TEST_F(Wallpaper, ShowsTheTownsOwnOrAPickedWallpaper) {
    struct Case {
        const char* town;
        // Empty asks for the town's own wallpaper.
        const char* picked;
        bool applied;
        const char* shows;  // after the call, starting from "bench" shown at 10x10
        ui::ImageType type;
        engine::Vec2 size;
    };
    // The first three rows are applied. The tiled picture is 64x64 but must fill 2048x1024, so its
    // size does not come from the sprite, while bg_street takes its own 300x200. The last three
    // are refused: a listed sprite that is no wallpaper, a name the town does not list, and a town
    // without a wallpaper of its own.
    const Case cases[] = {
        {"res_world_001", "", true, "bg_street", ui::ImageType::Simple, {300, 200}},
        {"res_world_001", "bg_street", true, "bg_street", ui::ImageType::Simple, {300, 200}},
        {"res_world_001",
         "bg_grass_tiled",
         true,
         "bg_grass_tiled",
         ui::ImageType::Tiled,
         {2048, 1024}},
        {"res_world_001", "bench", false, "bench", ui::ImageType::Sliced, {10, 10}},
        {"res_world_001", "bg_gone", false, "bench", ui::ImageType::Sliced, {10, 10}},
        {"res_world_002", "", false, "bench", ui::ImageType::Sliced, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.town) + " '" + c.picked + "'");
        // The starting state is one that no applied row expects in sprite, type or size. A
        // successful call must therefore change all three, and a refused one must leave all three
        // alone. The bench comes from town 1 even in the town 2 row, as it is only the earlier
        // picture.
        auto before = Town("res_world_001")->LoadSprite("bench");
        background->sprite = before;
        background->type = ui::ImageType::Sliced;
        ui::RectOf(background)->SetSizeDelta({10, 10});
        EXPECT_EQ(wallpaper->LoadWallPaperBack(*Town(c.town), c.picked), c.applied);
        // An assertion rather than an expectation, because the next line reads through the sprite.
        // If it fails, the remaining rows are not run.
        ASSERT_TRUE(background->sprite);
        EXPECT_EQ(background->sprite->name(), c.shows);
        EXPECT_EQ(background->type, c.type);
        EXPECT_EQ(ui::RectOf(background)->rect().size(), c.size);
    }
}

// The same town and empty pick succeed in the first row of the table above, so the false result
// here comes from the missing image alone.
TEST_F(Wallpaper, WithoutABackgroundImageNothingIsApplied) {
    wallpaper->m_img_bg_simple = nullptr;
    EXPECT_FALSE(wallpaper->LoadWallPaperBack(*Town("res_world_001"), ""));
}

}  // namespace
