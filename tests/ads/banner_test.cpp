// Banners: the mobile banner first, the video network's banner placement when the mobile
// network has none; destroying only hides, so the same banner comes back without a load.
#include "ads_fixture.h"

using namespace ads_test;

namespace {

class Banner : public AdsFixture {
protected:
    // Looks for an object by name and does not tell which network put it up; tests that care ask
    // the overlay by slot.
    bool Visible() { return Find("ad_banner") != nullptr; }
};

TEST_F(Banner, HiddenAtStartUnlessAutoStartAndShownOnRequest) {
    Boot();
    // The banner loads in 0.3 s, so after 0.5 s its absence means nobody asked for it, not that it
    // is still loading.
    Seconds(0.5);
    EXPECT_FALSE(Visible());
    ads->OnButtonShowBanner();
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(overlay->bannerVisible(BannerSlot::Mobile));
}

TEST_F(Banner, AutoStartKeepsTheFirstBannerUp) {
    Boot(TestConfig(),
         [](AdsManager&, PrimaryAdsManager& p, VideoAdsManager&) { p.AutoStart_Banner = true; });
    Seconds(0.5);
    EXPECT_TRUE(Visible());
}

TEST_F(Banner, DestroyThenShowBringsBackTheSameBannerWithoutALoad) {
    Boot();
    Seconds(0.5);
    ads->OnButtonShowBanner();
    const auto banner = primary->m_banner;
    const int loads = mobile->loadRequests(AdKind::Banner);
    ads->OnButtonDestroyBanner();
    Frames(1);
    EXPECT_FALSE(Visible());
    ads->OnButtonShowBanner();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(primary->m_banner, banner);
    // The load count is compared with the one taken before the destroy; with a single banner ever
    // created, this shows the second show reused the loaded one.
    EXPECT_EQ(mobile->loadRequests(AdKind::Banner), loads);
    EXPECT_EQ(mobile->created(AdKind::Banner), 1);
}

TEST_F(Banner, HideHidesBothNetworks) {
    // An empty unit id, set before the creation steps run, leaves the mobile network without a
    // banner, so the show goes to the video network.
    Boot(TestConfig(),
         [](AdsManager&, PrimaryAdsManager& p, VideoAdsManager&) { p.AOS_banner_id.clear(); });
    Seconds(0.5);
    ads->OnButtonShowBanner();
    // Without a banner up beforehand, the check after the hide would pass even if hiding did
    // nothing.
    ASSERT_TRUE(overlay->bannerVisible(BannerSlot::Video));
    ads->OnButtonHideBanner();
    EXPECT_FALSE(Visible());
}

TEST_F(Banner, WithoutAMobileUnitTheVideoBannerServesEveryTime) {
    Boot(TestConfig(),
         [](AdsManager&, PrimaryAdsManager& p, VideoAdsManager&) { p.AOS_banner_id.clear(); });
    Seconds(0.5);
    // Each round hides the banner again, so the fallback has to be chosen anew on all three shows.
    for (int i = 0; i < 3; ++i) {
        ads->OnButtonShowBanner();
        EXPECT_TRUE(overlay->bannerVisible(BannerSlot::Video)) << i;
        EXPECT_FALSE(overlay->bannerVisible(BannerSlot::Mobile)) << i;
        ads->OnButtonHideBanner();
    }
    EXPECT_EQ(mobile->created(AdKind::Banner), 0);
}

TEST_F(Banner, FailedMobileBannerIsDroppedAndTheNextShowReloadsAndFallsBack) {
    AdsSimConfig config = TestConfig();
    config.banner.fill = {FillMode::EveryNth, 2, 1};  // the mobile banner's first load fails
    Boot(config);
    Seconds(0.5);
    EXPECT_EQ(primary->m_banner, nullptr);
    EXPECT_TRUE(sink->Contains("[ERR] 배너광고:HandleOnAdFailedToLoadBanner - No fill."));
    // The failed load left m_banner null, so this show has nothing to bring back and makes load
    // request number two.
    ads->OnButtonShowBanner();
    EXPECT_NE(primary->m_banner, nullptr) << "a new load started";
    EXPECT_EQ(mobile->loadRequests(AdKind::Banner), 2);
    // The video load takes 0.5 s and about that much has passed, so the placement may or may not
    // be ready; the check accepts both.
    EXPECT_TRUE(overlay->bannerVisible(BannerSlot::Video) ||
                !video->IsReady(VideoAdsManager::kBannerPlacement))
        << "the video network served while the mobile banner loads";
    // The second load is the one the fill rule serves, and 0.5 s covers its 0.3 s, so the next
    // show finds the mobile banner ready.
    Seconds(0.5);
    ads->OnButtonShowBanner();
    EXPECT_TRUE(overlay->bannerVisible(BannerSlot::Mobile));
}

}  // namespace
