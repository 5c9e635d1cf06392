// A town's resource set read from its file through the real catalogue: the menu's sprites and
// thumbnails, the wallpaper, the avatar scale, the reward-lock rules, and files that cannot be
// used.
#include "world/data/world_resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/render_loaders.h"
#include "platform/render/sprite.h"
#include "platform/resources/resource_catalogue.h"
#include "tests/support/resource_folder.h"
#include "world/data/register_world_data.h"

namespace {

using Town = Defines::eWorldMenuType;

// Each test gets its own folder, App and log, with a complete town already written as
// res_world_001. Tests add further sets to the same folder and load them through the catalogue,
// which reads from that folder. Several tests expect an exact number of log lines, so a new line
// logged during loading or Init will fail them.
class TownResourceSet : public ::testing::Test {
protected:
    TownResourceSet() {
        app.log().SetEnabled(false);
        app.log().AddSink(log, true);
        catalogue = &app.Add<engine::ResourceCatalogue>(
            std::make_unique<engine::ResourceCatalogue>(folder.path()));
        // The loaders and the world data types have to be registered before a test loads anything,
        // since the catalogue is asked for sprites, texts and WorldResources by type.
        engine::RegisterRenderLoaders(*catalogue);
        RegisterWorldData(app);
        for (const char* sprite : {"bg_street", "bg_grass_tiled", "bench", "bus", "kite"}) {
            folder.WritePng(std::string("world/t1/") + sprite + ".png");
        }
        folder.WritePng("world/t1/thumb/bus.png");
        folder.WritePng("world/t1/thumb/bench_small.png");
        // The kite row sets a type for that sticker alone, while the setting row covers stickers
        // without a row: with count_free 2, positions 0 and 1 are free and later ones are type 2.
        folder.Write("tables/res_world_001_purchase.txt",
                     R"({"kite": {"video_type": 1, "count_free": 0},
                         "setting": {"video_type": 2, "count_free": 2}})");
        folder.Write("tables/res_world_001_savedata.txt",
                     R"({"worldObjects": {"0": {"spr_name": "bench"}}, "wallpaper_back": ""})");
        // The null and the empty string in m_sprits are deliberate holes. They must keep their
        // places in the list, at indexes 2 and 4, and be accepted without a log line.
        folder.Write("res_world_001.asset.json",
                     R"({"type": "WorldResources",
                         "m_txt_purchase_items": "tables/res_world_001_purchase",
                         "m_txt_saveData": "tables/res_world_001_savedata",
                         "m_res": {"m_avatar_scale_factor": 0.75,
                                   "m_wallpaper_back": "world/t1/bg_street",
                                   "m_sprits": ["world/t1/bg_street", "world/t1/bg_grass_tiled",
                                                null, "world/t1/bench", "", "world/t1/bus",
                                                "world/t1/kite"],
                                   "m_thumbnails": ["world/t1/thumb/bench_small",
                                                    "world/t1/thumb/bus"]}})");
    }

    // Loads a set and initialises it, because name lookups and the purchase table work only after
    // Init. A set that cannot be loaded comes back as null, so callers assert on the result first.
    // Tests that look at the state before Init, or expect a refusal, call the catalogue directly.
    std::shared_ptr<WorldResources> LoadSet(const std::string& name = "res_world_001") {
        auto set = catalogue->Load<WorldResources>(name);
        if (set) set->Init();
        return set;
    }
    // Turns the sprite list into comparable text. Holes become "<empty>", so a comparison checks
    // their positions as well as the names.
    static std::vector<std::string> Names(const WorldResourceBase::Sprites& sprites) {
        std::vector<std::string> names;
        for (const auto& s : sprites) names.push_back(s ? s->name() : "<empty>");
        return names;
    }
    // Counts lines that have exactly this level and contain the fragment. A line counts once
    // however often the fragment occurs in it, and the same text at another level is not counted.
    int LinesContaining(engine::LogLevel level, const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log->lines()) {
            n += line.level == level && line.text.find(fragment) != std::string::npos;
        }
        return n;
    }

    testsupport::ResourceFolder folder;  // first: removed after the App is gone
    engine::App app;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    engine::ResourceCatalogue* catalogue = nullptr;
};

TEST_F(TownResourceSet, ReadsItsAuthoredFieldsFromTheFile) {
    auto set = LoadSet();
    // The message is built only if the assertion fails, and the log may be empty even then, so
    // back() is guarded.
    ASSERT_TRUE(set) << (log->lines().empty() ? "" : log->lines().back().text);
    EXPECT_EQ(set->name(), "res_world_001");
    EXPECT_EQ(set->typeName(), "WorldResources");
    EXPECT_FLOAT_EQ(set->GetAvatarScaleFactor(), 0.75f);
    // Without this check the comparison below would also pass if both sides were null.
    ASSERT_TRUE(set->GetWallPaperBackSprite());
    // The default wallpaper is the menu's own sprite, not a second copy.
    EXPECT_EQ(set->GetWallPaperBackSprite(), set->LoadSprite("bg_street"));
    ASSERT_TRUE(set->m_txt_saveData);
    EXPECT_NE(set->m_txt_saveData->text().find("\"bench\""), std::string::npos);
    ASSERT_NE(set->GetSprites(), nullptr);
    EXPECT_EQ(Names(*set->GetSprites()),
              (std::vector<std::string>{"bg_street", "bg_grass_tiled", "<empty>", "bench",
                                        "<empty>", "bus", "kite"}));
    // Found by plain name through the current catalogue, as the town menu asks.
    EXPECT_EQ(WorldResources::Load(WorldResources::ResourceName(Town::world_001)), set);
    // The streamed text is evaluated only on failure, when there is at least one line, so front()
    // is not reached on an empty log.
    EXPECT_EQ(log->lines().size(), 0u) << log->lines().front().text;
}

TEST_F(TownResourceSet, SpritesAreFoundByExactNameOnlyAfterInit) {
    // Loaded directly instead of through LoadSet, which would call Init and hide the state this
    // test starts from.
    auto set = catalogue->Load<WorldResources>("res_world_001");
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->IsInitialised());
    EXPECT_EQ(set->LoadSprite("bench"), nullptr);
    set->Init();
    // This compares pointers: the set must hand out the very sprite the catalogue holds for that
    // path, not an equal copy.
    EXPECT_EQ(set->LoadSprite("bench"), catalogue->Load<engine::Sprite>("world/t1/bench"));
    EXPECT_EQ(set->LoadSprite("bg_grass_tiled")->name(), "bg_grass_tiled");
    // Thumbnails are menu pictures, not stickers; names match exactly.
    for (const char* absent : {"bench_small", "Bench", "benc", "", "world/t1/bench"}) {
        EXPECT_EQ(set->LoadSprite(absent), nullptr) << absent;
    }
    // Clear drops the name lookup and the parsed purchase table but keeps the loaded sprites and
    // text, which is why a second Init can rebuild both without loading the set again.
    set->Clear();
    EXPECT_EQ(set->LoadSprite("bench"), nullptr);
    EXPECT_EQ(set->SpriteNameToVideoType("kite", 0), 0) << "the table went with Clear";
    set->Init();
    EXPECT_TRUE(set->LoadSprite("bench"));
    EXPECT_EQ(set->SpriteNameToVideoType("kite", 0), 1);
}

TEST_F(TownResourceSet, ThumbnailIsTheOneNamedExactlyAfterTheSticker) {
    auto set = LoadSet();
    ASSERT_TRUE(set);
    auto bus = set->GetThumbnails("bus");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus, catalogue->Load<engine::Sprite>("world/t1/thumb/bus"));
    // Sticker and thumbnail share the plain name bus but come from different files, so a lookup
    // that mixed the two lists would be caught here.
    EXPECT_NE(bus, set->LoadSprite("bus"));
    // Containing the name is not enough: bench_small belongs to no sticker.
    EXPECT_EQ(set->GetThumbnails("bench"), nullptr);
    EXPECT_EQ(set->GetThumbnails("kite"), nullptr);
    EXPECT_EQ(set->GetThumbnails(""), nullptr);
}

// A positive count_free n leaves the first n positions free: with 3, positions 0 to 2 give 0 and
// position 3 gives the row's video_type. With -1 the even positions are free, with -2 the odd
// ones, and with 0 or -3 none are. Without a setting row the answer is 0 everywhere.
TEST_F(TownResourceSet, VideoTypeByOwnRowThenTheSettingRowsFreePositions) {
    struct Case {
        const char* setting;  // the "setting" row, or none
        std::vector<int> byPosition;
    };
    // Positions 0..5 of a sticker without a row of its own; "kite" has its own row (type 1).
    const Case cases[] = {
        {R"({"video_type": 2, "count_free": 3})", {0, 0, 0, 2, 2, 2}},
        {R"({"video_type": 1, "count_free": -1})", {0, 1, 0, 1, 0, 1}},
        {R"({"video_type": 2, "count_free": -2})", {2, 0, 2, 0, 2, 0}},
        {R"({"video_type": 1, "count_free": 0})", {1, 1, 1, 1, 1, 1}},
        {R"({"video_type": 2, "count_free": -3})", {2, 2, 2, 2, 2, 2}},
        {R"({"video_type": 0, "count_free": 0})", {0, 0, 0, 0, 0, 0}},
        {nullptr, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The kite row is in every table, so each case also shows that the setting row does not
        // override it. A null setting leaves kite as the only row.
        std::string table = R"({"kite": {"video_type": 1, "count_free": 0})";
        if (c.setting) table += std::string(R"(, "setting": )") + c.setting;
        table += "}";
        // The set is built by hand, with no catalogue involved. The text must be assigned before
        // Init, which is where it is parsed.
        WorldResources set;
        set.m_txt_purchase_items = std::make_shared<engine::TextAsset>(table);
        set.Init();
        for (int count = 0; count < 6; ++count) {
            SCOPED_TRACE(std::string(c.setting ? c.setting : "no setting row") + " at " +
                         std::to_string(count));
            EXPECT_EQ(set.SpriteNameToVideoType("bench", count), c.byPosition[count]);
            EXPECT_EQ(set.SpriteNameToVideoType("kite", count), 1) << "own row wins";
            // An empty name is free even where the setting row locks every position, as with
            // count_free 0.
            EXPECT_EQ(set.SpriteNameToVideoType("", count), 0);
        }
    }
}

TEST_F(TownResourceSet, WithoutAUsableTableEverythingIsFree) {
    struct Case {
        const char* text;  // none: no table text at all
        int errors;
    };
    // No text and an empty object are both valid ways of having no rows, so they log nothing. Text
    // that does not parse, or parses to an array, is reported once, and the set still answers 0
    // for every position.
    const Case cases[] = {{nullptr, 0}, {"{}", 0}, {"not json", 1}, {"[1, 2]", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no text");
        log->Clear();
        WorldResources set;
        if (c.text) set.m_txt_purchase_items = std::make_shared<engine::TextAsset>(c.text);
        set.Init();
        for (int count = 0; count < 4; ++count) {
            EXPECT_EQ(set.SpriteNameToVideoType("bench", count), 0);
        }
        EXPECT_EQ(LinesContaining(engine::LogLevel::Error, "failed load table purchase items"),
                  c.errors);
    }
}

// Only the type is required. Absent members are not worth a log line, and an absent sprite list
// reads back as a null pointer, not as an empty list, so callers of GetSprites must check for
// null.
TEST_F(TownResourceSet, MinimalFileTakesEveryDefault) {
    folder.Write("res_world_002.asset.json", R"({"type": "WorldResources"})");
    auto set = LoadSet("res_world_002");
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->m_txt_purchase_items);
    EXPECT_FALSE(set->m_txt_saveData);
    EXPECT_EQ(set->GetSprites(), nullptr);
    EXPECT_EQ(set->GetWallPaperBackSprite(), nullptr);
    EXPECT_EQ(set->GetThumbnails("bench"), nullptr);
    EXPECT_FLOAT_EQ(set->GetAvatarScaleFactor(), 1.0f);
    EXPECT_EQ(set->SpriteNameToVideoType("bench", 3), 0);
    EXPECT_EQ(log->lines().size(), 0u);
}

TEST_F(TownResourceSet, AvatarScaleOutsideItsRangeIsClampedWithAWarning) {
    struct Case {
        const char* value;
        float used;
        int warnings;
    };
    // Both ends, 0.1 and 1, belong to the range and pass without a warning. Outside it the nearest
    // end is used: -2 becomes 0.1 and 3.5 becomes 1. The file still loads.
    const Case cases[] = {{"0.5", 0.5f, 0}, {"1", 1.0f, 0},  {"0.1", 0.1f, 0},
                          {"0", 0.1f, 1},   {"-2", 0.1f, 1}, {"3.5", 1.0f, 1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A new name for each case, because the catalogue can return an object it has already
        // loaded under the same name, and the case would then test the previous value.
        const std::string path = "scale_" + std::to_string(n++);
        folder.Write(
            path + ".asset.json",
            std::string(R"({"type": "WorldResources", "m_res": {"m_avatar_scale_factor": )") +
                c.value + "}}");
        log->Clear();
        auto set = LoadSet(path);
        ASSERT_TRUE(set);
        EXPECT_FLOAT_EQ(set->GetAvatarScaleFactor(), c.used);
        EXPECT_EQ(LinesContaining(engine::LogLevel::Warning, "m_avatar_scale_factor"), c.warnings);
    }
}

TEST_F(TownResourceSet, FileWithAMemberOfTheWrongKindIsRefusedAndNamed) {
    struct Case {
        const char* body;
        const char* member;
    };
    // Nested members are reported by their dotted path. One bad element is enough to refuse the
    // whole file, as the 7 in m_sprits shows, and the message then names the array.
    const Case cases[] = {
        {R"("m_txt_purchase_items": 5)", "m_txt_purchase_items"},
        {R"("m_txt_saveData": ["tables/x"])", "m_txt_saveData"},
        {R"("m_res": [1])", "m_res"},
        {R"("m_res": {"m_avatar_scale_factor": "big"})", "m_res.m_avatar_scale_factor"},
        {R"("m_res": {"m_wallpaper_back": 3})", "m_res.m_wallpaper_back"},
        {R"("m_res": {"m_sprits": "world/t1/bench"})", "m_res.m_sprits"},
        {R"("m_res": {"m_sprits": ["world/t1/bench", 7]})", "m_res.m_sprits"},
        {R"("m_res": {"m_thumbnails": {"bus": "world/t1/thumb/bus"}})", "m_res.m_thumbnails"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "bad_" + std::to_string(n++);
        folder.Write(path + ".asset.json",
                     std::string(R"({"type": "WorldResources", )") + c.body + "}");
        log->Clear();
        EXPECT_EQ(catalogue->Load<WorldResources>(path), nullptr) << c.body;
        // The quotes are part of the fragment, so "m_res" matches only a message about that member
        // itself and not one about m_res.m_sprits.
        EXPECT_EQ(LinesContaining(engine::LogLevel::Error, std::string("\"") + c.member + "\""), 1)
            << c.body;
    }
}

// A path that leads nowhere is treated more mildly than a member of the wrong kind: the set loads,
// the reference is empty, and each missing path gets one error line.
TEST_F(TownResourceSet, MissingFilesLeaveEmptyEntriesWithALineEach) {
    folder.Write("res_world_003.asset.json",
                 R"({"type": "WorldResources", "m_txt_purchase_items": "tables/none",
                     "m_txt_saveData": "tables/gone",
                     "m_res": {"m_wallpaper_back": "world/t1/bg_404",
                               "m_sprits": ["world/t1/bench", "world/t1/sofa_404"],
                               "m_thumbnails": ["world/t1/thumb/sofa_404"]}})");
    auto set = LoadSet("res_world_003");
    ASSERT_TRUE(set);
    // The missing sofa_404 keeps its slot, so the list is as long as in the file and later indexes
    // would not shift.
    EXPECT_EQ(Names(*set->GetSprites()), (std::vector<std::string>{"bench", "<empty>"}));
    EXPECT_EQ(set->GetWallPaperBackSprite(), nullptr);
    EXPECT_FALSE(set->m_txt_purchase_items);
    EXPECT_FALSE(set->m_txt_saveData);
    for (const char* missing : {"tables/none", "tables/gone", "world/t1/bg_404",
                                "world/t1/sofa_404", "world/t1/thumb/sofa_404"}) {
        EXPECT_EQ(LinesContaining(engine::LogLevel::Error, missing), 1) << missing;
    }
    EXPECT_EQ(set->SpriteNameToVideoType("bench", 5), 0);
}

// Sprites are looked up by plain name, without their folder, so two different paths ending in
// bench collide. The first in file order wins.
TEST_F(TownResourceSet, ARepeatedNameKeepsTheFirstSpriteAndIsWarnedAbout) {
    folder.WritePng("world/t2/bench.png");
    folder.Write("res_world_004.asset.json",
                 R"({"type": "WorldResources",
                     "m_res": {"m_sprits": ["world/t1/bench", "world/t2/bench"]}})");
    auto set = LoadSet("res_world_004");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->LoadSprite("bench"), catalogue->Load<engine::Sprite>("world/t1/bench"));
    EXPECT_EQ(LinesContaining(engine::LogLevel::Warning, "bench is used twice"), 1);
}

TEST_F(TownResourceSet, OnlyPlainNamesAreLookedUp) {
    // This file really exists, so the null for sub/res_world_009 below comes from the slash in the
    // name and not from an absent file.
    folder.Write("sub/res_world_009.asset.json", R"({"type": "WorldResources"})");
    for (const char* name : {"", "../res_world_001", "sub/res_world_009", "res_world_001.asset",
                             "/res_world_001", "res world"}) {
        log->Clear();
        EXPECT_EQ(WorldResources::Load(name), nullptr) << name;
        EXPECT_EQ(LinesContaining(engine::LogLevel::Error, "Not a town resource set name"), 1)
            << name;
    }
    EXPECT_EQ(WorldResources::Load("res_world_404"), nullptr);  // plain but absent
    EXPECT_TRUE(WorldResources::Load("res_world_001"));
}

// A plain TEST is enough, since the name is worked out from the town value alone, with no App or
// folder.
TEST(TownResourceNames, TownNameFillsTheSetName) {
    EXPECT_EQ(WorldResources::ResourceName(Town::world_001), "res_world_001");
    EXPECT_EQ(WorldResources::ResourceName(Town::world_012), "res_world_012");
    EXPECT_EQ(WorldResources::ResourceName(Town::world_020), "res_world_020");
    EXPECT_EQ(WorldResources::ResourceName(Town::none), "");
    // A value that is no town gives an empty name, which WorldResources::Load then refuses. Note
    // that 20 is not the numeric value of world_020, which has a name.
    EXPECT_EQ(WorldResources::ResourceName(static_cast<Town>(20)), "");
}

}  // namespace
