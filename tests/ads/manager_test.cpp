// The ads object: its instance rule, its life across scene changes, its debug panel, and the
// template's settings, which switch both networks on.
#include "ads_fixture.h"
#include "platform/core/scene_manager.h"

using namespace ads_test;

namespace {

class Manager : public AdsFixture {};

TEST_F(Manager, FirstManagerRegistersASecondIsLeftAlone) {
    // Builds the managers by hand instead of calling Boot, because two of them are needed over one
    // set of services.
    StartServices();
    AdsManager* first = MakeAds();
    AdsManager* second = MakeAds();
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_FALSE(second->IsDestroyed());
    // The second manager is neither destroyed nor deactivated, so code must not take a manager it
    // holds for the registered one.
    EXPECT_TRUE(second->sceneObject()->activeInHierarchy());
}

TEST_F(Manager, InstanceIsFoundWhenNoneIsRegisteredAndClearedAtQuit) {
    StartServices();
    AdsManager* made = MakeAds();
    // Drops the registration but leaves the object alive, so Instance() has to find it by
    // searching.
    AdsManager::m_instance.Reset();
    EXPECT_EQ(AdsManager::Instance(), made);
    app.RunQuitSteps();
    // Reads the field itself, because Instance() would search again and could register the object
    // anew.
    EXPECT_FALSE(AdsManager::m_instance);
}

TEST_F(Manager, NoManagerMeansNone) {
    StartServices();
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(Manager, LivesAcrossSceneChanges) {
    Boot();
    // The next scene builds nothing, so an ads object found after the change must have survived
    // from before it.
    app.scenes().Register("next", [](Scene&) {});
    ASSERT_NE(app.scenes().LoadScene("next", LoadSceneMode::Single), nullptr);
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_NE(Find("prefab_AdsManager"), nullptr);
}

TEST_F(Manager, TemplateSwitchesBothNetworksOn) {
    Boot();
    EXPECT_TRUE(video->isInitialized());
    EXPECT_FALSE(video->testMode());
    EXPECT_EQ(video->bannerPosition(), BannerPosition::BottomCenter);
    // No time is stepped here: the single frame in Boot ran the mobile network's start, which asks
    // for one load of each kind.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        EXPECT_EQ(mobile->loadRequests(kind), 1) << static_cast<int>(kind);
    }
    EXPECT_FALSE(ads->market_title.empty());
    EXPECT_EQ(ads->MarketURL(), ads->market_android_url);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the link begins with this prefix.
    EXPECT_EQ(ads->MarketURL().rfind("https://", 0), 0u);
}

TEST_F(Manager, RegisteredUnderItsTemplatePath) {
    StartServices();
    // The path has to be registered before Instantiate can resolve it; the fixture's MakeAds calls
    // the builder directly and does not need this.
    scenes::RegisterAdsManagerTemplate(app);
    SceneObject* o = app.templates().Instantiate("prefabs/prefab_AdsManager");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->GetComponent<AdsManager>(), nullptr);
    EXPECT_NE(o->GetComponent<PrimaryAdsManager>(), nullptr);
    EXPECT_NE(o->GetComponent<VideoAdsManager>(), nullptr);
}

TEST_F(Manager, StartLogsTheDeviceIdentifier) {
    Boot();
    // The expected id is read from the device service, so the test holds on whatever machine it
    // runs.
    const std::string id = Device::Current()->deviceUniqueIdentifier();
    EXPECT_TRUE(sink->Contains("[LOG] 디바이스 아이디 - " + id));
}

TEST_F(Manager, DebugPanelIsHiddenUnlessAskedFor) {
    // Boot is given no configure step here, so the panel setting keeps the value it has in the
    // template.
    Boot();
    EXPECT_EQ(Find("ads_debug_panel"), nullptr);
    EXPECT_EQ(Find("btn_ads_rewarded"), nullptr);
}

// A panel button and what must be true after its tap. The check gets the fixture, so it can look
// at the screen and the user data alike.
struct PanelCase {
    const char* button;
    std::function<void(AdsFixture&)> check;
    // Taps `btn_ads_banner_show` first, so a button that takes the banner down has one to take.
    bool bannerFirst = false;
};

class DebugPanel : public AdsFixture, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(DebugPanel, EachButtonCallsItsOperation) {
    // The panel is switched on through configure, which runs before the object's creation steps.
    Boot(TestConfig(),
         [](AdsManager& a, PrimaryAdsManager&, VideoAdsManager&) { a.UsingDebugUI = true; });
    // Lets every ad finish loading, so the rewarded and interstitial buttons have something to put
    // on screen.
    Seconds(0.6);
    ASSERT_NE(Find("ads_debug_panel"), nullptr);
    if (GetParam().bannerFirst) {
        ASSERT_TRUE(Tap("btn_ads_banner_show"));
        // If the show button did nothing, the hide and destroy cases would find no banner and pass
        // without having tested their own button.
        ASSERT_NE(Find("ad_banner"), nullptr);
    }
    ASSERT_TRUE(Tap(GetParam().button));
    // Tap has already stepped three frames, so the check sees the state after the button's work.
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DebugPanel,
    ::testing::Values(PanelCase{"btn_ads_rewarded",
                                [](AdsFixture& f) {
                                    auto& p = f;
                                    EXPECT_EQ(p.user().debug_count_rewardedvideo, 1);
                                    EXPECT_NE(p.Find("ad_rewarded"), nullptr);
                                }},
                      PanelCase{"btn_ads_interstitial",
                                [](AdsFixture& f) {
                                    auto& p = f;
                                    EXPECT_EQ(p.user().debug_count_Interstitial, 1);
                                    EXPECT_NE(p.Find("ad_interstitial"), nullptr);
                                }},
                      PanelCase{"btn_ads_banner_show",
                                [](AdsFixture& f) { EXPECT_NE(f.Find("ad_banner"), nullptr); }},
                      PanelCase{"btn_ads_banner_hide",
                                [](AdsFixture& f) { EXPECT_EQ(f.Find("ad_banner"), nullptr); },
                                true},
                      PanelCase{"btn_ads_banner_destroy",
                                [](AdsFixture& f) { EXPECT_EQ(f.Find("ad_banner"), nullptr); },
                                true}),
    [](const auto& info) { return std::string(info.param.button); });

struct PanelScreenCase {
    const char* name;
    int width, height;
};

class DebugPanelOnScreen : public AdsFixture,
                           public ::testing::WithParamInterface<PanelScreenCase> {};

TEST_P(DebugPanelOnScreen, EveryButtonLiesOnScreenAndAnswersATap) {
    // Replaces the 1280x720 set by the fixture's constructor, and does so before Boot so that the
    // panel is created at this size.
    Screen::SetSize(GetParam().width, GetParam().height);
    Boot(TestConfig(),
         [](AdsManager& a, PrimaryAdsManager&, VideoAdsManager&) { a.UsingDebugUI = true; });
    Seconds(0.6);
    for (const char* name : {"btn_ads_rewarded", "btn_ads_interstitial", "btn_ads_banner_show",
                             "btn_ads_banner_hide", "btn_ads_banner_destroy"}) {
        SCOPED_TRACE(name);
        Rect r;
        // Stops the test when the button has no rectangle, since the limits below would then be
        // checked against an unfilled one.
        ASSERT_TRUE(ui::ScreenRectOf(Find(name), r));
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        // The far edges may touch the border but not cross it: on the tall screen a button may end
        // at 1080 across and 1920 down.
        EXPECT_LE(r.x + r.width, GetParam().width);
        EXPECT_LE(r.y + r.height, GetParam().height);
    }
    ASSERT_TRUE(Tap("btn_ads_banner_show"));
    EXPECT_NE(Find("ad_banner"), nullptr);
    // Tapped last, because from here on a full-screen ad is up.
    ASSERT_TRUE(Tap("btn_ads_interstitial"));
    EXPECT_NE(Find("ad_interstitial"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugPanelOnScreen,
                         ::testing::Values(PanelScreenCase{"Wide", 1280, 720},
                                           PanelScreenCase{"Tall", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manager, DebugPanelHideAndDestroyTakeDownAShownBanner) {
    Boot(TestConfig(),
         [](AdsManager& a, PrimaryAdsManager&, VideoAdsManager&) { a.UsingDebugUI = true; });
    Seconds(0.6);
    // Hide goes first, so the second round also shows that a hidden banner can be brought back
    // from the panel.
    for (const char* off : {"btn_ads_banner_hide", "btn_ads_banner_destroy"}) {
        ASSERT_TRUE(Tap("btn_ads_banner_show"));
        ASSERT_NE(Find("ad_banner"), nullptr);
        ASSERT_TRUE(Tap(off));
        EXPECT_EQ(Find("ad_banner"), nullptr) << off;
    }
}

}  // namespace
