// A tap on an item places it: a wallpaper is applied and stored, a sticker is created through
// the world manager, stored, arrives and is selected; a full town refuses stickers but not
// wallpapers. A locked item is placed once its advert's reward popup is closed, and the unlock
// is stored for good.
#include "stickers_fixture.h"

namespace stickers_place_test {

using namespace stickers_test;
using TavoSDK::AdShowResult;

class StickerPlace : public StickersFixture {};

TEST_F(StickerPlace, AStickerIsStoredArrivesAndIsSelected) {
    BuildScreen();
    LoadTown(Town::world_001);
    ASSERT_TRUE(TapSticker("apple"));
    ASSERT_EQ(Placed(), std::vector<std::string>{"0001"});
    WorldObject* placed = manager->CurControlObject();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->sceneObject()->name(), "0001");
    nlohmann::json town = StoredTown();
    ASSERT_TRUE(town.is_object());
    EXPECT_EQ(town["worldObjects"]["1"]["spr_name"], "apple");
    EXPECT_EQ(town["worldObjects"]["1"]["x"], 0.0);
    EXPECT_TRUE(log->Contains("ACT_Spawn_WorldObject"));
    EXPECT_TRUE(log->Contains("[LOG]AddSubItem - apple"));

    ASSERT_TRUE(TapSticker("bg_sky"));  // a wallpaper between two stickers changes no id
    ASSERT_TRUE(TapSticker("apple"));
    EXPECT_EQ(Placed(), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(StoredTown()["worldObjects"].size(), 2u);
}

TEST_F(StickerPlace, AWallpaperChangesTheBackgroundAndIsStoredWithoutAnObject) {
    folder.WritePng("world/t/bg_grass_tiled.png", 16, 16);
    folder.Write("res_world_002.asset.json",
                 R"({"type": "WorldResources",
                     "m_res": {"m_sprits": ["world/t/apple", "world/t/bg_grass_tiled"]}})");
    BuildScreen();
    LoadTown(Town::world_002);
    ASSERT_TRUE(TapSticker("apple"));
    ASSERT_TRUE(TapSticker("bg_grass_tiled"));
    EXPECT_EQ(background->sprite ? background->sprite->name() : "", "bg_grass_tiled");
    EXPECT_EQ(background->type, ui::ImageType::Tiled);
    nlohmann::json town = StoredTown("res_world_002");
    EXPECT_EQ(town["wallpaper_back"], "bg_grass_tiled");
    EXPECT_EQ(town["worldObjects"].size(), 1u);
    EXPECT_EQ(Placed().size(), 1u);

    // The town comes back with the picked wallpaper.
    background->sprite = nullptr;
    LoadTown(Town::world_002);
    EXPECT_EQ(background->sprite ? background->sprite->name() : "", "bg_grass_tiled");
}

TEST_F(StickerPlace, AFullTownRefusesStickersButNotWallpapers) {
    BuildScreen();
    LoadTown(Town::world_001);
    SaveWorldData* table = SaveWorldData::Instance();
    for (int i = 0; i < 100; ++i) table->AddWorldObject(table->GetLastWid(), "apple", nullptr);
    table->SaveFile();
    const std::string before = store->GetString("res_world_001");

    ASSERT_TRUE(TapSticker("apple"));
    EXPECT_EQ(MessageTitle(), "FAILED");
    EXPECT_EQ(MessageText(), "The limit has been exceeded!");
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(store->GetString("res_world_001"), before);
    EXPECT_FALSE(log->Contains("ACT_Spawn_WorldObject"));
    Tavokit::TavoMessageBox::Hide();

    // An unlock that ends at the limit is still kept: the next tap needs no advert.
    Item("ball")->HandleVideoResult(AdShowResult::Skipped);
    Frames(1);
    ASSERT_TRUE(Tap("btn_popup_close"));
    EXPECT_EQ(MessageTitle(), "FAILED");
    EXPECT_TRUE(Item("ball")->IsUnlock());
    EXPECT_TRUE(Placed().empty());
    Tavokit::TavoMessageBox::Hide();

    ASSERT_TRUE(TapSticker("bg_sky"));
    EXPECT_EQ(StoredTown()["wallpaper_back"], "bg_sky");
    EXPECT_EQ(StoredTown()["worldObjects"].size(), 100u);
}

// What each advert result gives for a locked item of each kind: a plain video counts even when
// skipped, a rewarded one only when watched to the end.
struct ResultCase {
    const char* sprite;
    AdShowResult result;
    bool rewarded;
};

std::string ResultCaseName(const ::testing::TestParamInfo<ResultCase>& info) {
    static const char* const kResults[] = {"Failed", "Skipped", "Finished"};
    return std::string(info.param.sprite) + "_" + kResults[static_cast<int>(info.param.result)];
}

class AdvertResult : public StickersFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AdvertResult, RewardsOnlyWhatTheAdvertEarned) {
    const ResultCase& c = GetParam();
    BuildScreen();
    LoadTown(Town::world_001);
    ButtonScroll_WorldSubItem* item = Item(c.sprite);
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->IsUnlock());
    if (item->m_video_type == 1) {
        item->HandleVideoResult(c.result);
    } else {
        item->HandleRewardResult(c.result);
    }
    Frames(1);
    if (!c.rewarded) {
        EXPECT_FALSE(popups->IsOpenPopupAny());
        EXPECT_EQ(MessageTitle(), "FAILED");
        EXPECT_EQ(MessageText(), "Video is not available, please try again later");
        EXPECT_FALSE(item->IsUnlock());
        EXPECT_TRUE(Placed().empty());
        return;
    }
    // Nothing is given until the player closes the reward popup.
    EXPECT_TRUE(popups->IsOpenPopup(PopupWindow::ePopup::ResultVideo));
    EXPECT_FALSE(item->IsUnlock());
    EXPECT_TRUE(Placed().empty());
    ASSERT_TRUE(Tap("btn_popup_close"));
    EXPECT_TRUE(item->IsUnlock());
    EXPECT_EQ(Placed(), std::vector<std::string>{"0001"});
    EXPECT_FALSE(item->m_tr_video->sceneObject()->activeSelf());
    EXPECT_FALSE(item->m_tr_reward->sceneObject()->activeSelf());
    EXPECT_EQ(StoredUser()["purchase_items"]["t1_locks"], c.sprite);

    // After a restart the item is free: a tap places it without asking.
    SaveUserData::ResetInstance();
    LoadTown(Town::world_001);
    ASSERT_TRUE(TapSticker(c.sprite));
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Placed().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, AdvertResult,
    ::testing::Values(ResultCase{"ball", AdShowResult::Failed, false},
                      ResultCase{"ball", AdShowResult::Skipped, true},
                      ResultCase{"ball", AdShowResult::Finished, true},
                      ResultCase{"crown", AdShowResult::Failed, false},
                      ResultCase{"crown", AdShowResult::Skipped, false},
                      ResultCase{"crown", AdShowResult::Finished, true}),
    ResultCaseName);

}  // namespace stickers_place_test
