// The panel lists what the loaded town's set offers, in the set's order, each item showing the
// marker of the lock that still holds; it opens only while allowed and when the town has items.
#include "stickers_fixture.h"

namespace stickers_list_test {

using namespace stickers_test;

class StickerList : public StickersFixture {};

TEST_F(StickerList, ListsTheSetInOrderWithTheMarkersOfItsLocks) {
    BuildScreen();
    LoadTown(Town::world_001);
    struct Case {
        const char* sprite;
        int videoType;
        bool video, reward;  // markers shown
        const char* picture;
    };
    // The lock table frees the first four positions; ball and crown have rows of their own.
    const Case cases[] = {
        {"bg_sky", 0, false, false, "bg_sky"}, {"apple", 0, false, false, "apple"},
        {"ball", 1, true, false, "ball"},      {"crown", 2, false, true, "crown"},
        {"drum", 1, true, false, "drum"},      {"egg", 1, true, false, "egg"},
    };
    UIWorldSubMenu* list = panel.subMenus->GetSubMenu(Town::world_001);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.sprite);
        ButtonScroll_WorldSubItem* item = list->items()[i].get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->sceneObject()->name(), std::string("sticker_") + c.sprite);
        EXPECT_EQ(item->m_spr_name, c.sprite);
        EXPECT_EQ(item->hash_key(), "t1_locks");
        EXPECT_EQ(item->m_video_type, c.videoType);
        EXPECT_EQ(item->IsUnlock(), c.videoType == 0);
        EXPECT_EQ(item->m_tr_video->sceneObject()->activeSelf(), c.video);
        EXPECT_EQ(item->m_tr_reward->sceneObject()->activeSelf(), c.reward);
        EXPECT_TRUE(item->sceneObject()->activeInHierarchy());
    }
    // apple shows its thumbnail (20x40), fitted into the 96x96 box keeping its aspect.
    ButtonScroll_WorldSubItem* apple = Item("apple");
    ASSERT_TRUE(apple->m_img_obj->sprite);
    EXPECT_EQ(apple->m_img_obj->sprite->path(), "world/t/thumb/apple");
    EXPECT_EQ(ui::RectOf(apple->m_img_obj.get())->rect().size(), (Vec2{48, 96}));
}

TEST_F(StickerList, AnUnlockIsPerUnlockGroupAndShowsOnTheNextRefresh) {
    BuildScreen();
    SaveUserData::Instance()->PurchaseItem("t1_locks", "crown");
    SaveUserData::Instance()->PurchaseItem("t1_locks", "ball");
    SaveUserData::Instance()->PurchaseItem("res_world_001", "egg");  // not this town's group
    LoadTown(Town::world_001);
    for (const char* sprite : {"ball", "crown"}) {
        SCOPED_TRACE(sprite);
        EXPECT_TRUE(Item(sprite)->IsUnlock());
        EXPECT_FALSE(Item(sprite)->m_tr_video->sceneObject()->activeSelf());
        EXPECT_FALSE(Item(sprite)->m_tr_reward->sceneObject()->activeSelf());
    }
    EXPECT_FALSE(Item("drum")->IsUnlock());
    EXPECT_FALSE(Item("egg")->IsUnlock());
    SaveUserData::Instance()->PurchaseItem("t1_locks", "drum");
    panel.subMenus->UpdatSubMenu(Town::world_001);
    EXPECT_FALSE(Item("drum")->m_tr_video->sceneObject()->activeSelf());

    // A town without a lock table is its own unlock group, and everything in it is free.
    LoadTown(Town::world_002);
    ASSERT_NE(Item("apple"), nullptr);
    EXPECT_EQ(Item("apple")->hash_key(), "res_world_002");
    EXPECT_EQ(Item("apple")->m_video_type, 0);
}

TEST_F(StickerList, OnlyTheLoadedTownsListIsShownAndTheOthersKeepNoItems) {
    BuildScreen();
    EXPECT_EQ(panel.subMenus->Count(), 0);  // found when the first town loads
    LoadTown(Town::world_001);
    EXPECT_EQ(panel.subMenus->Count(), 20);
    LoadTown(Town::world_002);
    for (const auto& list : panel.subMenus->m_sub_menus) {
        SCOPED_TRACE(static_cast<int>(list->m_type));
        const bool loaded = list->m_type == Town::world_002;
        EXPECT_EQ(list->sceneObject()->activeSelf(), loaded);
        EXPECT_EQ(list->m_root->childCount() > 0, loaded);
    }
    EXPECT_EQ(Item("egg"), nullptr);
    EXPECT_EQ(panel.subMenus->count_items, 1);
}

TEST_F(StickerList, OpensOnlyWhenAllowedAndTheTownHasItems) {
    BuildScreen();
    SceneObject* strip = panel.subMenus->m_root->sceneObject();
    EXPECT_FALSE(strip->activeSelf());  // hidden when built

    LoadTown(Town::world_001);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_TRUE(panel.subMenus->HideSubMenus());
    EXPECT_FALSE(strip->activeSelf());
    panel.subMenus->SetEnableSubMenus(false);
    EXPECT_FALSE(panel.subMenus->ShowSubMenus());
    EXPECT_FALSE(strip->activeSelf());
    panel.subMenus->SetEnableSubMenus(true);
    EXPECT_TRUE(panel.subMenus->ShowSubMenus());
    EXPECT_TRUE(strip->activeSelf());

    // A town with nothing to offer: an empty list, and the panel never opens.
    LoadTown(Town::world_003);
    EXPECT_EQ(panel.subMenus->count_items, 0);
    EXPECT_FALSE(panel.subMenus->ShowSubMenus());
    EXPECT_FALSE(panel.subMenus->HideSubMenus());
    EXPECT_FALSE(strip->activeSelf());
}

}  // namespace stickers_list_test
