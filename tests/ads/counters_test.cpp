// The three ad counters of the user data move as requests are made, in memory only.
#include "ads_fixture.h"

using namespace ads_test;

namespace {

// One request and the three counters expected after it. They are absolute values, since the
// fixture starts each test with fresh user data.
struct CounterCase {
    const char* name;
    bool adsLoaded;  // wait for the ads before asking
    std::function<void(AdsManager&)> request;
    int rewardedvideo, video, interstitial;
};

class Counters : public AdsFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counters, MoveAsRequestsAreMade) {
    const CounterCase& c = GetParam();
    AdsSimConfig config = TestConfig();
    Boot(config);
    // The slowest load in TestConfig takes 0.5 s, so 0.6 s readies every kind. Without the wait
    // only the boot frame has run and no ad can be up.
    if (c.adsLoaded) Seconds(0.6);
    c.request(*ads);
    // The rewarded counter moves only when an ad goes up, while the other two move at the request,
    // whether or not an ad follows.
    EXPECT_EQ(user().debug_count_rewardedvideo, c.rewardedvideo);
    EXPECT_EQ(user().debug_count_video, c.video);
    EXPECT_EQ(user().debug_count_Interstitial, c.interstitial);
    EXPECT_FALSE(store->HasKey("SaveUserData")) << "counted in memory, saved by others";
}

// The three numbers ending each row are rewardedvideo, video, interstitial. A plain video counts
// as a video even when an interstitial serves it, hence 0, 1, 0 for VideoShown.
INSTANTIATE_TEST_SUITE_P(
    Requests, Counters,
    ::testing::Values(CounterCase{"RewardedShown", true,
                                  [](AdsManager& a) { a.OnButtonShowRewardedVideo(); }, 1, 0, 0},
                      CounterCase{"RewardedNotShown", false,
                                  [](AdsManager& a) { a.OnButtonShowRewardedVideo(); }, 0, 0, 0},
                      CounterCase{"VideoShown", true,
                                  [](AdsManager& a) { a.OnButtonShowVideo({}); }, 0, 1, 0},
                      CounterCase{"VideoNotShownStillCounts", false,
                                  [](AdsManager& a) { a.OnButtonShowVideo({}); }, 0, 1, 0},
                      CounterCase{"Interstitial", true,
                                  [](AdsManager& a) { a.OnButtonShowInterstitial(); }, 0, 0, 1},
                      CounterCase{"InterstitialNotShownStillCounts", false,
                                  [](AdsManager& a) { a.OnButtonShowInterstitial(); }, 0, 0, 1},
                      CounterCase{"Banners", true,
                                  [](AdsManager& a) {
                                      a.OnButtonShowBanner();
                                      a.OnButtonHideBanner();
                                      a.OnButtonDestroyBanner();
                                  },
                                  0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class CounterSum : public AdsFixture {};

TEST_F(CounterSum, AddsUpOverSeveralRequests) {
    Boot();
    // Nothing has loaded, so the later requests arrive while the first still waits; each one
    // counts all the same, giving 2 and 1.
    ads->OnButtonShowVideo({});
    ads->OnButtonShowVideo({});
    ads->OnButtonShowInterstitial();
    EXPECT_EQ(user().debug_count_video, 2);
    EXPECT_EQ(user().debug_count_Interstitial, 1);
}

}  // namespace
