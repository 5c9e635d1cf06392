// The simulated mobile network: loads finish after their time and fill by rule, full-screen
// ads show on the top-most overlay and are closed by tapping `ad_close`, a rewarded ad pays
// only when its countdown ran out, and banners follow show, hide and destroy.
#include <functional>
#include <vector>

#include "ads_sim_fixture.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace ads_sim_test;

namespace {

using Log = std::vector<std::string>;

// Steps the simulated mobile ads through frame time and checks what a game would hear and see.
// Helpers create an ad, attach listeners that append to a log, request the load and step until it
// is done. Tests then show the ad, tap objects by name and compare the log, where the order of
// entries counts as well as their number. A load has to finish before a show can succeed. The
// tests for fill rules start the network with a changed config, and the last one builds its own
// `App` so that it can end before the ads do.
AdsSimConfig MobileConfig() {
    AdsSimConfig c;
    c.interstitial.loadSeconds = 0.5;
    c.interstitial.closeAfterSeconds = 1;
    c.rewarded.loadSeconds = 0.5;
    c.rewarded.showSeconds = 3;
    c.rewarded.closeAfterSeconds = 0;
    c.banner.loadSeconds = 0.3;
    c.rewardType = "gem";
    c.rewardAmount = 2;
    return c;
}

class MobileSim : public AdsSimFixture {
protected:
    // Runs after the members are initialised, so `config` is already filled when the network
    // starts. Tests that need other rules derive from `AdsSimFixture` directly and call `Start`
    // themselves.
    void SetUp() override { Start(config); }

    // Listeners go on before `LoadAd`, so the outcome of the load cannot be missed. Time is
    // stepped by exactly the load time, and the log already starts with `loaded` on return. The
    // caller holds the returned pointer, and letting go of it takes a showing ad down.
    std::shared_ptr<InterstitialAd> LoadedInterstitial() {
        auto ad = mobile->CreateInterstitialAd("unit-i");
        ad->OnAdLoaded.Add([this] { log.push_back("loaded"); });
        ad->OnAdFailedToLoad.Add(
            [this](const AdError& e) { log.push_back("failed:" + e.message); });
        ad->OnAdOpening.Add([this] { log.push_back("opening"); });
        ad->OnAdClosed.Add([this] { log.push_back("closed"); });
        ad->LoadAd(AdRequest{});
        Seconds(config.interstitial.loadSeconds);
        return ad;
    }
    // Does not log the load, unlike the interstitial helper, so expected logs begin with what the
    // show caused.
    std::shared_ptr<RewardedAd> LoadedRewarded() {
        auto ad = mobile->CreateRewardedAd("unit-r");
        ad->OnUserEarnedReward.Add([this](const Reward& r) {
            // The cast keeps the entry free of decimals: an amount of 2 is logged as
            // `reward:gem:2`.
            log.push_back("reward:" + r.Type + ":" + std::to_string(static_cast<int>(r.Amount)));
        });
        ad->OnAdFailedToShow.Add([this](const AdError&) { log.push_back("failed_to_show"); });
        ad->OnAdClosed.Add([this] { log.push_back("closed"); });
        ad->LoadAd(AdRequest{});
        Seconds(config.rewarded.loadSeconds);
        return ad;
    }

    AdsSimConfig config = MobileConfig();
    Log log;
};

TEST_F(MobileSim, InterstitialLoadsAfterItsTime) {
    auto ad = mobile->CreateInterstitialAd("unit-i");
    int loaded = 0;
    ad->OnAdLoaded.Add([&] { ++loaded; });
    ad->LoadAd(AdRequest{});
    // 0.45 s is short of the 0.5 s load time, and the next 0.1 s brings the total to 0.55 s, just
    // past it.
    Seconds(0.45);
    EXPECT_FALSE(ad->IsLoaded());
    Seconds(0.1);
    EXPECT_TRUE(ad->IsLoaded());
    // More frames after the load must not raise the event again.
    Seconds(1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(MobileSim, InterstitialShowsUntilItsCloseButtonIsTapped) {
    auto ad = LoadedInterstitial();
    ad->Show();
    EXPECT_EQ(log, (Log{"loaded", "opening"}));
    ASSERT_NE(Find("ad_interstitial"), nullptr);
    EXPECT_EQ(Find("ad_close"), nullptr) << "the close button waits for its time";
    // Matches `closeAfterSeconds`, which is 1 for interstitials; before that the ad offers no way
    // out.
    Seconds(1.0);
    ASSERT_TRUE(Tap("ad_close"));
    EXPECT_EQ(log, (Log{"loaded", "opening", "closed"}));
    EXPECT_EQ(Find("ad_interstitial"), nullptr);
    EXPECT_FALSE(ad->IsLoaded()) << "a shown interstitial is spent";
    // The spent ad needs a new load, so this show puts nothing on the screen.
    ad->Show();
    EXPECT_EQ(Find("ad_interstitial"), nullptr);
}

TEST_F(MobileSim, InterstitialThatIsNotLoadedIsNotShown) {
    auto ad = mobile->CreateInterstitialAd("unit-i");
    ad->LoadAd(AdRequest{});
    // No time passes between the request and the show, so the 0.5 s load is still pending.
    ad->Show();
    EXPECT_FALSE(overlay->fullScreenShowing());
}

TEST_F(MobileSim, TapsDoNotReachTheGameUnderAnAd) {
    SceneObject* canvas = ui::CreateUIObject("game_canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    canvas->AddComponent<ui::GraphicRaycaster>();
    SceneObject* big = ui::CreateUIObject("game_button", canvas);
    // Covers the whole 1280 x 720 screen, so a tap anywhere on the ad also lies over this button.
    ui::RectOf(big)->SetSizeDelta({1280, 720});
    big->AddComponent<ui::Image>();
    int clicks = 0;
    big->AddComponent<ui::Button>()->onClick.Add([&] { ++clicks; });

    auto ad = LoadedInterstitial();
    ad->Show();
    ASSERT_TRUE(Tap("ad_interstitial"));
    EXPECT_EQ(clicks, 0);
    Seconds(1);
    ASSERT_TRUE(Tap("ad_close"));
    // The same button now takes the tap, which proves that the earlier zero came from the ad on
    // top and not from a button that could not be clicked.
    ASSERT_TRUE(Tap("game_button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MobileSim, AdStaysUpAcrossASceneChange) {
    app.scenes().Register("next", [](Scene&) {});
    auto ad = LoadedInterstitial();
    ad->Show();
    // `Single` replaces the scene the ad was shown over, so the ad must not belong to that scene.
    // Closing it by a tap afterwards shows that it still takes input and still reports to its
    // listeners.
    ASSERT_NE(app.scenes().LoadScene("next", LoadSceneMode::Single), nullptr);
    Frames(2);
    EXPECT_NE(Find("ad_interstitial"), nullptr);
    Seconds(1);
    EXPECT_TRUE(Tap("ad_close"));
    EXPECT_EQ(log.back(), "closed");
}

struct RewardCase {
    const char* name;
    double closeAt;  // seconds after the show
    Log expected;
};

// Adds the parameter to `MobileSim`, so the cases share its rewarded times: a countdown of 3 s and
// a close button without delay.
class RewardedClose : public MobileSim, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedClose, PaysOnlyWhenTheCountdownRanOut) {
    auto ad = LoadedRewarded();
    ad->Show();
    ASSERT_NE(Find("ad_rewarded"), nullptr);
    Seconds(GetParam().closeAt);
    ASSERT_TRUE(Tap("ad_close"));
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_FALSE(overlay->fullScreenShowing());
}

// Closing is possible from the first frame because `closeAfterSeconds` is 0. At 2.8 s the 3 s
// countdown still runs and the log holds just `closed`; at 3.1 s it has run out, and the reward is
// reported before the close.
INSTANTIATE_TEST_SUITE_P(Times, RewardedClose,
                         ::testing::Values(RewardCase{"OnTheFirstFrame", 1.0 / 60, {"closed"}},
                                           RewardCase{"JustBeforeTheEnd", 2.8, {"closed"}},
                                           RewardCase{
                                               "AfterTheEnd", 3.1, {"reward:gem:2", "closed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileSim, RewardedCountdownCountsDown) {
    auto ad = LoadedRewarded();
    ad->Show();
    Frames(1);
    // Looks the object up again at each call and uses it without a null check, so the countdown
    // object has to remain after the end, with empty text.
    auto text = [&] { return Find("ad_countdown")->GetComponent<ui::Text>()->text(); };
    // The number is rounded up. After one frame about 2.98 s remain and read `3`; after 1.05 s
    // more about 1.93 s remain and read `2`; another 2 s passes the end and leaves the text empty.
    EXPECT_EQ(text(), "3");
    Seconds(1.05);
    EXPECT_EQ(text(), "2");
    Seconds(2);
    EXPECT_EQ(text(), "");
}

TEST_F(MobileSim, RewardedThatIsNotLoadedFailsToShow) {
    auto ad = mobile->CreateRewardedAd("unit-r");
    ad->OnAdFailedToShow.Add([this](const AdError&) { log.push_back("failed_to_show"); });
    ad->OnAdClosed.Add([this] { log.push_back("closed"); });
    // Fails because no load was requested; the second show fails because its load is pending.
    // Neither logs `closed`, since no ad was opened.
    ad->Show();
    ad->LoadAd(AdRequest{});
    ad->Show();  // still loading
    EXPECT_EQ(log, (Log{"failed_to_show", "failed_to_show"}));
    EXPECT_FALSE(overlay->fullScreenShowing());
}

TEST_F(MobileSim, ASecondFullScreenAdWaitsItsTurn) {
    auto interstitial = LoadedInterstitial();
    auto rewarded = LoadedRewarded();
    interstitial->Show();
    rewarded->Show();
    // Must come from the rewarded ad, as the interstitial helper attaches no listener for failed
    // shows.
    EXPECT_EQ(log.back(), "failed_to_show");
    EXPECT_NE(Find("ad_interstitial"), nullptr);
    EXPECT_EQ(Find("ad_rewarded"), nullptr);
    EXPECT_TRUE(rewarded->IsLoaded()) << "a refused show does not spend the ad";
}

TEST_F(MobileSim, DroppingAShowingAdTakesItDown) {
    auto ad = LoadedInterstitial();
    ad->Show();
    // Drops the test's pointer while the ad is up, with no close tap; the following frame gives
    // the overlay time to clear.
    ad.reset();
    Frames(1);
    EXPECT_FALSE(overlay->fullScreenShowing());
    EXPECT_EQ(Find("ad_interstitial"), nullptr);
}

TEST_F(MobileSim, ListenerMayDropTheAdItHears) {
    auto ad = mobile->CreateInterstitialAd("unit-i");
    // The listener captures the pointer by reference and resets it while the ad is still
    // delivering the event. Delivery therefore has to survive the loss of the caller's pointer.
    ad->OnAdLoaded.Add([&] { ad.reset(); });
    ad->LoadAd(AdRequest{});
    Seconds(1);
    EXPECT_EQ(ad, nullptr);
}

// Banners -------------------------------------------------------------------------------

class MobileBanner : public MobileSim {
protected:
    // Treats the presence of the named object as visibility, so hiding a banner has to make `Find`
    // come back empty.
    bool Visible() { return Find("ad_banner") != nullptr; }
};

TEST_F(MobileBanner, LoadedBannerShowsAtItsPosition) {
    auto banner = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    EXPECT_FALSE(Visible());
    Seconds(config.banner.loadSeconds);
    ASSERT_TRUE(Visible());
    Rect r;
    ASSERT_TRUE(ui::ScreenRectOf(Find("ad_banner"), r));
    // Screen y grows downwards, so the bottom edge of the screen is at 720. The centre check below
    // uses half of the 1280 width.
    EXPECT_FLOAT_EQ(r.y + r.height, 720) << "flush with the bottom edge";
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 640) << "centred";
}

// Where a banner lies in the screen's free space: 0 flush left (top), 0.5 centred, 1 flush right
// (bottom).
struct BannerPlace {
    AdPosition position;
    float across, down;
};

TEST_F(MobileBanner, EachPositionPutsTheBannerAtItsEdgeOrCorner) {
    const BannerPlace places[] = {{AdPosition::Top, 0.5f, 0},      {AdPosition::Bottom, 0.5f, 1},
                                  {AdPosition::TopLeft, 0, 0},     {AdPosition::TopRight, 1, 0},
                                  {AdPosition::BottomLeft, 0, 1},  {AdPosition::BottomRight, 1, 1},
                                  {AdPosition::Center, 0.5f, 0.5f}};
    for (const BannerPlace& place : places) {
        SCOPED_TRACE(static_cast<int>(place.position));
        // The pointer ends with each pass, so its banner is gone before the next one is looked up
        // under the same name.
        auto banner = mobile->CreateBannerView("unit-b", AdSize::Banner(), place.position);
        banner->LoadAd(AdRequest{});
        Seconds(config.banner.loadSeconds);
        Rect r;
        ASSERT_TRUE(ui::ScreenRectOf(Find("ad_banner"), r));
        // The free space is the screen less the banner. For a width of 320, 1280 - 320 leaves 960,
        // so 0.5 gives x = 480 and 1 gives x = 960.
        EXPECT_FLOAT_EQ(r.x, place.across * (1280 - r.width));
        EXPECT_FLOAT_EQ(r.y, place.down * (720 - r.height));
    }
}

TEST_F(MobileBanner, HiddenBeforeLoadingStaysHidden) {
    auto banner = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Top);
    banner->LoadAd(AdRequest{});
    // Hiding during the load is remembered: the load finishes within the second that follows but
    // does not bring the banner up. A later `Show` then works at once, without a frame in between.
    banner->Hide();
    Seconds(1);
    EXPECT_FALSE(Visible());
    banner->Show();
    EXPECT_TRUE(Visible());
    banner->Destroy();
    EXPECT_FALSE(Visible());
    banner->Show();
    EXPECT_FALSE(Visible()) << "a destroyed banner never comes back";
}

TEST_F(MobileBanner, OldBannerGoingAwayLeavesTheNewOneUp) {
    auto old = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Top);
    old->LoadAd(AdRequest{});
    Seconds(1);
    auto fresh = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Top);
    fresh->LoadAd(AdRequest{});
    Seconds(1);
    // Both banners share unit and position, so teardown must act on the banner it belongs to and
    // not on whichever one is on screen. Destroying and then dropping the pointer covers both ways
    // of letting go.
    old->Destroy();
    old.reset();
    EXPECT_TRUE(Visible());
}

// Fill rules -------------------------------------------------------------------------------

TEST_F(AdsSimFixture, EverySecondLoadFillsAndNoFillIsReported) {
    AdsSimConfig config = MobileConfig();
    // With this rule requests 1 and 3 get no fill and requests 2 and 4 are filled.
    config.interstitial.fill = {FillMode::EveryNth, 2, 1};
    Start(config);
    Log log;
    for (int i = 0; i < 4; ++i) {
        // A new ad in each pass shows that requests are counted by the network and not by the ad,
        // or each first load would fail.
        auto ad = mobile->CreateInterstitialAd("unit-i");
        ad->OnAdLoaded.Add([&] { log.push_back("loaded"); });
        ad->OnAdFailedToLoad.Add([&](const AdError& e) { log.push_back(e.message); });
        ad->LoadAd(AdRequest{});
        Seconds(0.6);
    }
    EXPECT_EQ(log, (Log{"No fill.", "loaded", "No fill.", "loaded"}));
    // Requests without fill are counted too.
    EXPECT_EQ(mobile->loadRequests(AdKind::Interstitial), 4);
}

TEST_F(AdsSimFixture, NewerLoadReplacesAnOlderOneOfTheSameAd) {
    AdsSimConfig config = MobileConfig();
    config.banner.fill = {FillMode::EveryNth, 2, 1};  // the first request would fail
    Start(config);
    Log log;
    auto banner = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Top);
    banner->OnAdLoaded.Add([&] { log.push_back("loaded"); });
    banner->OnAdFailedToLoad.Add([&](const AdError& e) { log.push_back(e.message); });
    banner->LoadAd(AdRequest{});
    // As request 2 this one fills. The log must hold that single result: a `No fill.` entry would
    // mean that the replaced request still reported.
    banner->LoadAd(AdRequest{});
    Seconds(1);
    EXPECT_EQ(log, Log{"loaded"});
}

TEST(MobileSimLifetime, AdsThatOutliveTheirNetworkDoNothingAndShowNothing) {
    // Declared outside the block so that they outlive the `App` and the network it owns.
    std::shared_ptr<BannerView> banner;
    std::shared_ptr<RewardedAd> rewarded;
    {
        App app;
        app.log().SetEnabled(false);
        AdsOverlay& overlay = app.Add(std::make_unique<AdsOverlay>());
        // The order follows the references: the simulator needs the overlay, and the network needs
        // the simulator.
        AdsSimulator& sim = app.Add(std::make_unique<AdsSimulator>(MobileConfig(), overlay));
        auto& mobile = app.Add<MobileAdsNetwork>(std::make_unique<MobileAdsSimulator>(sim));
        banner = mobile.CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Top);
        rewarded = mobile.CreateRewardedAd("unit-r");
        banner->LoadAd(AdRequest{});
        rewarded->LoadAd(AdRequest{});
        testsupport::StepSeconds(app, 1);
        // Makes the later check meaningful: the ad was loaded, so losing that state comes from the
        // end of the network.
        ASSERT_TRUE(rewarded->IsLoaded());
    }
    Log log;
    // Attached after the network has gone, so the ad must be able to raise this event by itself.
    rewarded->OnAdFailedToShow.Add([&](const AdError&) { log.push_back("failed_to_show"); });
    rewarded->OnAdOpening.Add([&] { log.push_back("opening"); });
    EXPECT_FALSE(rewarded->IsLoaded());
    rewarded->Show();
    // From here on the calls must neither crash nor raise one of the logged events, which the
    // single log entry confirms.
    rewarded->LoadAd(AdRequest{});
    banner->Hide();
    banner->Show();
    banner->LoadAd(AdRequest{});
    banner->Destroy();
    EXPECT_EQ(log, Log{"failed_to_show"}) << "the game hears that it cannot be shown";
    // Releases the ads inside the test, so that their destructors also run without a network.
    banner.reset();
    rewarded.reset();
}

}  // namespace
