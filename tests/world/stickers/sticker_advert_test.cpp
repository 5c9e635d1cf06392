// A locked item asks first; OK shows the advert through the ads manager, whose result decides
// the reward. Played through the desktop ad simulators as a player would: a plain video that is
// skipped unlocks, a rewarded video closed early does not.
#include "stickers_fixture.h"

namespace stickers_advert_test {

using namespace stickers_test;

class StickerAdvert : public StickersFixture {
protected:
    // Interstitials never fill, so a plain video comes from the video network, with its skip.
    static AdsSimConfig Config() {
        AdsSimConfig c;
        c.interstitial.fill.mode = FillMode::Never;
        c.rewarded.loadSeconds = 0.2;
        c.rewarded.showSeconds = 3;
        c.rewarded.closeAfterSeconds = 0;
        c.video.loadSeconds = 0.2;
        c.video.showSeconds = 4;
        c.video.skipAfterSeconds = 0.5;
        return c;
    }
    void Boot(bool withAds = true) {
        if (withAds) StartAds(Config());
        BuildScreen();
        LoadTown(Town::world_001);
        Seconds(0.5);  // the adverts load
    }
};

TEST_F(StickerAdvert, ALockedItemAsksFirstAndCancelChangesNothing) {
    Boot();
    ASSERT_TRUE(TapSticker("crown"));
    EXPECT_EQ(MessageTitle(), "CONFIRM");
    EXPECT_EQ(MessageText(), "Watch video ad to get reward?");
    ASSERT_TRUE(Tap("btn_cancel"));
    Seconds(0.5);
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_EQ(Find("ad_rewarded"), nullptr);
    EXPECT_FALSE(Item("crown")->IsUnlock());
    EXPECT_TRUE(Placed().empty());
}

TEST_F(StickerAdvert, WithoutAnAdsManagerOkDoesNothing) {
    Boot(false);
    ASSERT_TRUE(TapSticker("ball"));
    ASSERT_TRUE(Tap("btn_ok"));
    Seconds(0.5);
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());
    EXPECT_FALSE(popups->IsOpenPopupAny());
    EXPECT_FALSE(Item("ball")->IsUnlock());
    EXPECT_TRUE(Placed().empty());
}

TEST_F(StickerAdvert, ASkippedPlainVideoUnlocksAndPlaces) {
    Boot();
    ASSERT_TRUE(TapSticker("ball"));
    ASSERT_TRUE(Tap("btn_ok"));
    Seconds(1.8);  // the manager waits a second for an interstitial, then the skip shows
    ASSERT_TRUE(Tap("ad_skip"));
    Frames(2);
    ASSERT_TRUE(popups->IsOpenPopup(PopupWindow::ePopup::ResultVideo));
    ASSERT_TRUE(Tap("btn_popup_close"));
    EXPECT_TRUE(Item("ball")->IsUnlock());
    EXPECT_EQ(Placed(), std::vector<std::string>{"0001"});
    EXPECT_EQ(StoredTown()["worldObjects"]["1"]["spr_name"], "ball");
    EXPECT_EQ(StoredUser()["purchase_items"]["t1_locks"], "ball");
}

TEST_F(StickerAdvert, ARewardedVideoClosedEarlyStaysLocked) {
    Boot();
    ASSERT_TRUE(TapSticker("crown"));
    ASSERT_TRUE(Tap("btn_ok"));
    Seconds(0.3);
    ASSERT_TRUE(Tap("ad_close"));
    Frames(2);
    EXPECT_FALSE(popups->IsOpenPopupAny());
    EXPECT_EQ(MessageTitle(), "FAILED");
    EXPECT_EQ(MessageText(), "Video is not available, please try again later");
    EXPECT_FALSE(Item("crown")->IsUnlock());
    EXPECT_TRUE(Placed().empty());
    EXPECT_FALSE(StoredUser().is_object() && StoredUser()["purchase_items"].contains("t1_locks"));
}

}  // namespace stickers_advert_test
