// Interstitials wait up to one second of game time for the ad to load, one request at a time;
// plain videos fall back to the video network and report Finished as the ad goes up.
#include "ads_fixture.h"

using namespace ads_test;

namespace {

class Interstitial : public AdsFixture {
protected:
    // The interstitial loads in `loadSeconds` from the ads object's start.
    void BootWithLoad(double loadSeconds) {
        AdsSimConfig config = TestConfig();
        config.interstitial.loadSeconds = loadSeconds;
        // The video placement is ready well before the interstitial in these tests, so a fallback
        // can be served as soon as the wait ends or is refused.
        config.video.loadSeconds = 0.2;
        Boot(config);
    }
    std::function<void(bool)> RecordCompleted() {
        return [this](bool c) { completed.push_back(c); };
    }
    // One entry per answered request, in the order of the answers: true when the interstitial was
    // shown, false when it was refused or timed out.
    std::vector<bool> completed;
};

struct WaitCase {
    const char* name;
    double loadSeconds;
    bool shown;
};

class InterstitialWait : public Interstitial, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(InterstitialWait, ShownOnlyWhenItLoadsWithinOneSecond) {
    const WaitCase& c = GetParam();
    BootWithLoad(c.loadSeconds);  // the load starts in this frame, and so does the request
    const int interstitialsBefore = mobile->created(AdKind::Interstitial);
    primary->ShowInterstitial(RecordCompleted());
    EXPECT_TRUE(completed.empty()) << "the request waits";
    EXPECT_TRUE(primary->coShowInterstitial.IsRunning());

    // Stops 0.05 s before the answer is due, which is at the load time or at the one-second limit,
    // whichever comes first: 0.85 s for a load of 0.9, 0.95 s for a load of 3.0.
    Seconds(std::min(c.loadSeconds, 1.0) - 0.05);
    EXPECT_TRUE(completed.empty());
    // Ends 0.1 s after the answer is due. For the 1.1 s load that is 1.1 s in all, when the wait
    // has already given up at 1.0.
    Seconds(0.15);
    // Comparing the whole list also proves that the request was answered exactly once.
    EXPECT_EQ(completed, std::vector<bool>{c.shown});
    EXPECT_EQ(Find("ad_interstitial") != nullptr, c.shown);
    EXPECT_FALSE(primary->coShowInterstitial.IsRunning());
    // A timed-out wait starts a fresh load; a shown one does not (yet).
    EXPECT_EQ(mobile->created(AdKind::Interstitial), interstitialsBefore + (c.shown ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Loads, InterstitialWait,
                         ::testing::Values(WaitCase{"ReadyAtHalfASecond", 0.5, true},
                                           WaitCase{"ReadyAt0_9", 0.9, true},
                                           WaitCase{"StillLoadingAt1_0", 1.1, false},
                                           WaitCase{"ReadyMuchLater", 3.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Interstitial, TimedOutInterstitialRequestTriesTheVideoPlacement) {
    BootWithLoad(3.0);
    ads->OnButtonShowInterstitial();
    // The two steps straddle the limit: at 0.9 s the request still waits, at 1.1 s it has given up
    // and passed to the video network.
    Seconds(0.9);
    EXPECT_EQ(Find("ad_video"), nullptr);
    Seconds(0.2);
    EXPECT_EQ(Find("ad_interstitial"), nullptr);
    EXPECT_NE(Find("ad_video"), nullptr);
}

TEST_F(Interstitial, SecondRequestDuringTheWaitGetsFalseAtOnce) {
    BootWithLoad(0.9);
    primary->ShowInterstitial(RecordCompleted());
    // The first request holds the wait, so this one is refused inside the call. The first is not
    // disturbed and gets its true once the ad loads, which is why the final order is false, true.
    primary->ShowInterstitial(RecordCompleted());
    EXPECT_EQ(completed, std::vector<bool>{false});
    Seconds(1.0);
    EXPECT_EQ(completed, (std::vector<bool>{false, true}));
}

TEST_F(Interstitial, SecondPlainVideoDuringTheWaitGoesToTheVideoNetwork) {
    BootWithLoad(0.9);
    Seconds(0.3);  // the video placement is ready, the interstitial still loading
    ads->OnButtonShowVideo(Record());
    // The first request keeps waiting for the interstitial; this one is refused by it and falls
    // through to the video that is ready.
    ads->OnButtonShowVideo(Record());
    EXPECT_NE(Find("ad_video"), nullptr) << "the refused request went on to the video network";
    // Neither request has a result yet: one is still waiting, and the video network reports only
    // when its ad ends.
    EXPECT_TRUE(results.empty());
}

TEST_F(Interstitial, LoadedAdFinishesAtOnceAndTheNextRequestRunsNormally) {
    BootWithLoad(0.5);
    Seconds(0.6);
    // The ad is already loaded, so the answer arrives inside the call, with no frame in between.
    primary->ShowInterstitial(RecordCompleted());
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_FALSE(primary->coShowInterstitial.IsRunning()) << "the busy marker is clear";
    // The loaded ad is used up, so this request has to wait. A busy marker left over from the
    // first would add a false to the list at once.
    primary->ShowInterstitial(RecordCompleted());
    EXPECT_EQ(completed, std::vector<bool>{true}) << "not refused: it waits for the next ad";
    EXPECT_TRUE(primary->coShowInterstitial.IsRunning());
}

TEST_F(Interstitial, NextInterstitialLoadsAfterAClose) {
    BootWithLoad(0.5);
    Seconds(0.6);
    ads->OnButtonShowInterstitial();
    // Counted after the show, so the one further ad expected below can come only from the close.
    const int before = mobile->created(AdKind::Interstitial);
    // The close button is offered after closeAfterSeconds, 1 s in TestConfig, so a tap before that
    // would find nothing to close.
    Seconds(1.0);
    ASSERT_TRUE(Tap("ad_close"));
    EXPECT_EQ(mobile->created(AdKind::Interstitial), before + 1);
    Seconds(0.6);
    primary->ShowInterstitial(RecordCompleted());
    EXPECT_EQ(completed, std::vector<bool>{true});
}

TEST_F(Interstitial, PlainVideoReportsFinishedWhenTheInterstitialGoesUp) {
    BootWithLoad(0.5);
    Seconds(0.6);
    ads->OnButtonShowVideo(Record());
    EXPECT_EQ(results, Results{AdShowResult::Finished});
    EXPECT_NE(Find("ad_interstitial"), nullptr) << "still on screen, not yet closed";
}

TEST_F(Interstitial, PlainVideoFallsBackToTheVideoNetworkAndReportsItsResult) {
    // With no interstitial unit there is nothing to wait for: the video is up as soon as the call
    // returns.
    Boot(TestConfig(), [](AdsManager&, PrimaryAdsManager& p, VideoAdsManager&) {
        p.AOS_interstitial_id.clear();
    });
    Seconds(0.6);
    ads->OnButtonShowVideo(Record());
    ASSERT_NE(Find("ad_video"), nullptr);
    // Falls between the skip offer at 1 s and the end of the video at 4 s, so the tap cuts the ad
    // short and the result is Skipped.
    Seconds(1.2);
    ASSERT_TRUE(Tap("ad_skip"));
    EXPECT_EQ(results, Results{AdShowResult::Skipped});
}

TEST_F(Interstitial, PlainVideoThatNobodyServesFailsAfterTheWait) {
    AdsSimConfig config = TestConfig();
    config.interstitial.fill = config.video.fill = {FillMode::Never, 1, 1};
    Boot(config);
    Seconds(0.6);
    ads->OnButtonShowVideo(Record());
    EXPECT_TRUE(results.empty()) << "not before the interstitial wait gave up";
    // Outlasts the one-second wait. The video network is asked only after that and cannot fill
    // either, so a single Failed is reported.
    Seconds(1.1);
    EXPECT_EQ(results, Results{AdShowResult::Failed});
}

}  // namespace
