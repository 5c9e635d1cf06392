// Rewarded videos: the mobile network first, the video network next, Failed at once when
// neither can serve; the mobile result comes from the end-of-frame routine after the close.
#include <fstream>

#include "ads_fixture.h"

using namespace ads_test;

namespace {

class Rewarded : public AdsFixture {};

TEST_F(Rewarded, NeitherNetworkReadyFailsBeforeReturningAndStartsANewLoad) {
    Boot();  // nothing has loaded yet: the first frame only started the loads
    // Taken after the boot frame has created its own rewarded ad, so the one extra ad expected
    // below belongs to the failed request.
    const int rewardedAdsBefore = mobile->created(AdKind::Rewarded);
    ads->OnButtonShowRewardedVideo(Record());
    // No frame runs between the request and this check, so the callback must have been called
    // inside the request.
    EXPECT_EQ(results, Results{AdShowResult::Failed});
    EXPECT_EQ(user().debug_count_rewardedvideo, 0);
    EXPECT_EQ(mobile->created(AdKind::Rewarded), rewardedAdsBefore + 1);
    EXPECT_FALSE(overlay->fullScreenShowing());
}

TEST_F(Rewarded, WithoutACallbackNothingIsCalledAndNothingBreaks) {
    Boot();
    // Nothing has loaded yet, so this request fails with no callback to tell; the one a second
    // later shows an ad, again without a callback.
    ads->OnButtonShowRewardedVideo();
    Seconds(1);
    ads->OnButtonShowRewardedVideo();
    EXPECT_TRUE(overlay->fullScreenShowing());
    // Two requests were made but only the second put an ad up, and only that one counts.
    EXPECT_EQ(user().debug_count_rewardedvideo, 1);
}

struct CloseCase {
    const char* name;
    // Seconds from the show to the tap on close, to be compared with the 3 s the ad must run
    // before the reward is earned.
    double closeAt;
    AdShowResult expected;
};

class RewardedClose : public Rewarded, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RewardedClose, ClosingBeforeTheRewardFailsAndAfterItFinishes) {
    Boot();
    Seconds(0.6);
    ads->OnButtonShowRewardedVideo(Record());
    ASSERT_NE(Find("ad_rewarded"), nullptr) << "the mobile network serves first";
    EXPECT_TRUE(results.empty()) << "nothing is reported while the ad runs";
    // The reward falls at 3 s: closing after 2.9 s is just short and gives Failed, closing after
    // 3.2 s gives Finished. The close button is there from the start, as closeAfterSeconds is 0.
    Seconds(GetParam().closeAt);
    ASSERT_TRUE(Tap("ad_close"));
    // The result is handed over at the end of a frame, and the three frames stepped by Tap leave
    // room for that.
    EXPECT_EQ(results, Results{GetParam().expected});
    EXPECT_EQ(user().debug_count_rewardedvideo, 1);
}

INSTANTIATE_TEST_SUITE_P(Times, RewardedClose,
                         ::testing::Values(CloseCase{"Early", 1.0, AdShowResult::Failed},
                                           CloseCase{"JustShort", 2.9, AdShowResult::Failed},
                                           CloseCase{"AfterTheReward", 3.2,
                                                     AdShowResult::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewarded, ResultComesAtTheEndOfTheFrameAndOnlyOncePerClose) {
    Boot();
    Seconds(0.6);
    ads->OnButtonShowRewardedVideo(Record());
    // Taken once the ad is up, so the growth by one below comes from the close routine alone.
    const int loadsBefore = mobile->created(AdKind::Rewarded);
    // Two closed events outside a frame: the first starts the routine, the second nothing.
    primary->HandleRewardedAdClosed();
    primary->HandleRewardedAdClosed();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(primary->coHandleRewardAdClosed.IsRunning());
    Frames(1);
    // The ad was closed before it had run long enough to earn the reward, and two closed events
    // still give a single result.
    EXPECT_EQ(results, Results{AdShowResult::Failed});
    EXPECT_FALSE(primary->coHandleRewardAdClosed.IsRunning());
    EXPECT_EQ(mobile->created(AdKind::Rewarded), loadsBefore + 1) << "one reload per routine";
}

TEST_F(Rewarded, NextRewardedAdIsLoadedAfterAClose) {
    Boot();
    Seconds(0.6);
    ads->OnButtonShowRewardedVideo(Record());
    Seconds(3.2);
    ASSERT_TRUE(Tap("ad_close"));
    // Covers the 0.5 s load that the close started, so the second request is served by the mobile
    // network again.
    Seconds(0.6);
    ads->OnButtonShowRewardedVideo(Record());
    EXPECT_NE(Find("ad_rewarded"), nullptr);
    EXPECT_EQ(user().debug_count_rewardedvideo, 2);
}

struct FallbackCase {
    const char* name;
    double skipAt;  // negative: watch to the end
    AdShowResult expected;
};

class RewardedFallback : public Rewarded, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(RewardedFallback, VideoNetworkServesWhenTheMobileOneHasNoUnit) {
    // Without a reward unit id the mobile network has nothing to offer, so the request passes to
    // the video network.
    Boot(TestConfig(),
         [](AdsManager&, PrimaryAdsManager& p, VideoAdsManager&) { p.AOS_reward_id.clear(); });
    Seconds(0.6);
    ads->OnButtonShowRewardedVideo(Record());
    ASSERT_NE(Find("ad_video"), nullptr);
    EXPECT_EQ(user().debug_count_rewardedvideo, 1);
    if (GetParam().skipAt >= 0) {
        // The skip button is offered after 1 s, so at 1.5 s it is there and the ad is still
        // running.
        Seconds(GetParam().skipAt);
        ASSERT_TRUE(Tap("ad_skip"));
    } else {
        Seconds(3.1);
    }
    EXPECT_EQ(results, Results{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Ends, RewardedFallback,
                         ::testing::Values(FallbackCase{"Skipped", 1.5, AdShowResult::Skipped},
                                           FallbackCase{"Watched", -1, AdShowResult::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewarded, NeverFillingAdsFileFailsEveryRequestCleanly) {
    const fs::path file = temp.path() / "never.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the config is read from it.
    std::ofstream(file) << R"({"banner": {"fill": "never"}, "interstitial": {"fill": "never"},
                              "rewarded": {"fill": "never"}, "video": {"fill": "never"}})";
    // The first path is never created, so the fill rules can come only from never.json.
    Boot(LoadRunAdsConfig(temp.path() / "no-resources", file));
    for (int i = 0; i < 5; ++i) {
        // Gives the load attempts of the round before time to run, so each round asks afresh
        // instead of repeating the first failure.
        Seconds(2);
        const size_t before = results.size();
        ads->OnButtonShowRewardedVideo(Record());
        // Has to stop the test on failure: calling back() on an empty list is undefined, and in
        // later rounds it would read an old result.
        ASSERT_EQ(results.size(), before + 1) << "reported before returning";
        EXPECT_EQ(results.back(), AdShowResult::Failed);
        EXPECT_FALSE(overlay->fullScreenShowing());
    }
    // A refused request leaves the counter alone, so five failures still add up to 0.
    EXPECT_EQ(user().debug_count_rewardedvideo, 0);
    EXPECT_FALSE(sink->Contains("ads: cannot read")) << "the file itself was read";
}

}  // namespace
