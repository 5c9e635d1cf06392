// Opening a town's table: the default data once per device, the stored entry afterwards, and
// openings that fail without leaving another town's table behind.
#include <gtest/gtest.h>

#include "world_store_fixture.h"

namespace worldtest {
namespace {

using TownOpening = WorldStore;

TEST_F(TownOpening, FirstVisitTakesTheDefaultDataAndWritesItBackAtOnce) {
    SaveWorldData* t = Visit("res_world_001");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{0}));  // renumbered from 4
    EXPECT_EQ(t->worldObjects.at(0).spr_name, "bench");
    EXPECT_EQ(t->wallpaper_back, "bg_street");
    // Written as loaded from the default text (ids as they were; the renumbering waits for
    // the next save).
    EXPECT_NE(Stored("res_world_001").find(R"("4":{"aid":0,"spr_name":"bench","x":10.0)"),
              std::string::npos);
    EXPECT_TRUE(log->Contains("[LOG] 최초 월드 데이터 로딩 - res_world_001"));
    EXPECT_EQ(RootChildren(), (std::vector<std::string>{"0000"}));
}

TEST_F(TownOpening, LaterVisitsReadTheStoredEntryEvenWhenItIsEmpty) {
    SaveWorldData* t = Visit("res_world_001");
    ASSERT_NE(t, nullptr);
    t->ClearFile();
    log->Clear();
    t = Visit("res_world_001");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->worldObjects.empty());
    EXPECT_EQ(t->wallpaper_back, "bg_street");  // a reset keeps the wallpaper
    EXPECT_EQ(Logged("최초"), 0);
}

TEST_F(TownOpening, ATownWithoutDefaultDataOpensEmptyAndWritesNothing) {
    SaveWorldData* t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->worldObjects.empty());
    EXPECT_FALSE(store.HasKey("res_world_002"));
}

TEST_F(TownOpening, EachTownSavesUnderItsOwnKey) {
    SaveWorldData* one = Visit("res_world_001");
    ASSERT_NE(one, nullptr);
    SaveWorldData* two = Visit("res_world_002");
    ASSERT_NE(two, nullptr);
    two->AddWorldObject(two->GetLastWid(), "bus", nullptr);
    two->SaveFile();
    EXPECT_NE(Stored("res_world_002").find("bus"), std::string::npos);
    EXPECT_EQ(Stored("res_world_001").find("bus"), std::string::npos);
}

TEST_F(TownOpening, DefaultDataThatIsNoJsonOpensEmptyAndIsNotTriedAgain) {
    folder.Write("tables/res_world_001_savedata.txt", "{not json");
    SaveWorldData* t = Visit("res_world_001");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->worldObjects.empty());
    EXPECT_TRUE(store.HasKey("res_world_001"));
    EXPECT_NE(Stored("res_world_001"), "null");
}

TEST_F(TownOpening, EmptyDefaultDataFailsAndLeavesNoTownLoaded) {
    // Town 2 is on screen with something placed; then town 1's default text turns out empty.
    SaveWorldData* two = Visit("res_world_002");
    ASSERT_NE(two, nullptr);
    two->AddWorldObject(two->GetLastWid(), "bus", nullptr);
    two->SaveFile();
    auto res = Town("res_world_001");
    ASSERT_NE(res, nullptr);
    res->m_txt_saveData = std::make_shared<engine::TextAsset>("");
    EXPECT_EQ(SaveWorldData::OpenTownTable(*res), nullptr);
    // Nothing is loaded, so a change made now cannot write town 2's objects as town 1's.
    EXPECT_EQ(SaveWorldData::Instance(), nullptr);
    if (SaveWorldData* loaded = SaveWorldData::Instance()) loaded->SaveFile();  // as callers do
    EXPECT_FALSE(store.HasKey("res_world_001"));
}

}  // namespace
}  // namespace worldtest
