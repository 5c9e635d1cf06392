// The simulated video network: nothing before initialisation, placements that load by
// themselves, videos that end Finished by themselves or Skipped from `ad_skip`, retries after
// no fill, and its banner placement.
#include <optional>
#include <vector>

#include "ads_sim_fixture.h"
#include "platform/ui/text.h"

using namespace ads_sim_test;

namespace {

// Steps the simulated video network through frame time and checks which placements are ready and
// how shows end. Loading begins with `Initialize`, not with a request by the game, so tests start
// the network, wait out the load time and then show a placement by name. Results arrive through a
// callback that appends to a list, which reveals missing and repeated reports. The times differ
// between kinds so that one wait can fall between two of them.
AdsSimConfig VideoConfig() {
    AdsSimConfig c;
    c.video.loadSeconds = 0.5;
    c.video.showSeconds = 4;
    c.video.skipAfterSeconds = 1;
    c.rewarded.loadSeconds = 0.5;
    c.rewarded.showSeconds = 3;
    c.rewarded.skipAfterSeconds = -1;
    c.banner.loadSeconds = 0.2;
    c.retrySeconds = 2;
    return c;
}

class VideoSim : public AdsSimFixture {
protected:
    // `Start` has to come first because it sets up the network that `Initialize` is called on.
    // Tests of the uninitialised state call `Start` alone.
    void Init(const AdsSimConfig& config = VideoConfig()) {
        Start(config);
        video->Initialize("1234567", false);
    }
    // The callback writes into the fixture, so it can be handed to several shows and collects
    // their results in order.
    VideoAdsNetwork::ResultCallback Record() {
        return [this](ShowResult r) { results.push_back(r); };
    }
    std::vector<ShowResult> results;
};

TEST_F(VideoSim, UninitialisedNetworkHasNothingAndFailsAtOnce) {
    Start(VideoConfig());
    Seconds(2);
    EXPECT_FALSE(video->IsReady());
    video->Show("video", Record());
    // No frame is stepped after the show, so the failure must be reported during the call.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(overlay->fullScreenShowing());
}

TEST_F(VideoSim, EmptyGameIdLeavesItUninitialised) {
    Start(VideoConfig());
    video->Initialize("", false);
    Seconds(2);
    EXPECT_FALSE(video->isInitialized());
    EXPECT_FALSE(video->IsReady("rewardedVideo"));
}

TEST_F(VideoSim, PlacementsBecomeReadyAfterTheirLoadTime) {
    Init();
    EXPECT_TRUE(video->isInitialized());
    // The waits add up to 0.15, 0.25 and 0.55 s, on either side of the 0.2 s banner load and then
    // past the 0.5 s video loads.
    Seconds(0.15);
    EXPECT_FALSE(video->IsReady("banner"));
    Seconds(0.1);
    EXPECT_TRUE(video->IsReady("banner"));
    EXPECT_FALSE(video->IsReady());
    Seconds(0.3);
    EXPECT_TRUE(video->IsReady()) << "the default placement is \"video\"";
    EXPECT_TRUE(video->IsReady("rewardedVideo"));
    EXPECT_FALSE(video->IsReady("no_such_placement"));
}

struct EndCase {
    const char* name;
    const char* placement;
    // Seconds after the show at which `ad_skip` is tapped.
    double skipAt;  // negative: let it run
    std::vector<ShowResult> expected;
};

class VideoEnd : public VideoSim, public ::testing::WithParamInterface<EndCase> {};

TEST_P(VideoEnd, ReportsHowTheVideoEnded) {
    const EndCase& c = GetParam();
    Init();
    // Just past the 0.5 s load time of both video placements.
    Seconds(0.6);
    video->Show(c.placement, Record());
    ASSERT_NE(Find("ad_video"), nullptr);
    if (c.skipAt >= 0) {
        Seconds(c.skipAt);
        ASSERT_TRUE(Tap("ad_skip"));
    } else {
        // Long enough for both kinds: the plain video runs 4 s and the rewarded one 3 s.
        Seconds(4.1);
    }
    EXPECT_EQ(results, c.expected);
    EXPECT_EQ(Find("ad_video"), nullptr);
}

// Rewarded video has no skipped case because its `skipAfterSeconds` of -1 gives it no skip button.
INSTANTIATE_TEST_SUITE_P(
    Ends, VideoEnd,
    ::testing::Values(EndCase{"SkippedVideo", "video", 1.5, {ShowResult::Skipped}},
                      EndCase{"WatchedVideo", "video", -1, {ShowResult::Finished}},
                      EndCase{"WatchedRewardedVideo", "rewardedVideo", -1, {ShowResult::Finished}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoSim, SkipButtonWaitsForItsTimeAndRewardedVideoHasNone) {
    Init();
    Seconds(0.6);
    video->Show("video", Record());
    // The button is due at 1 s: the checks fall at 0.9 s and 1.1 s. Another 3 s takes the total to
    // 4.1 s, past the end of the 4 s video.
    Seconds(0.9);
    EXPECT_EQ(Find("ad_skip"), nullptr);
    Seconds(0.2);
    EXPECT_NE(Find("ad_skip"), nullptr);
    Seconds(3);
    ASSERT_EQ(results.size(), 1u);

    Seconds(0.6);
    video->Show("rewardedVideo", Record());
    // Still inside the 3 s run, so the missing buttons are not explained by a video that has
    // ended.
    Seconds(2.5);
    EXPECT_NE(Find("ad_video"), nullptr);
    EXPECT_EQ(Find("ad_skip"), nullptr);
    EXPECT_EQ(Find("ad_close"), nullptr);
}

TEST_F(VideoSim, ShownPlacementLoadsTheNextVideo) {
    Init();
    Seconds(0.6);
    video->Show("video", Record());
    EXPECT_FALSE(video->IsReady("video"));
    Seconds(4.1);
    // The 4.1 s since the show would cover a 0.5 s load many times over, so the next load begins
    // when the video ends and not when it starts.
    EXPECT_FALSE(video->IsReady("video")) << "the next one is still loading";
    Seconds(0.5);
    EXPECT_TRUE(video->IsReady("video"));
}

TEST_F(VideoSim, NoFillAsksAgainAfterTheRetryTime) {
    AdsSimConfig config = VideoConfig();
    // The first request gets no fill and the second one does.
    config.video.fill = {FillMode::EveryNth, 2, 1};
    Init(config);
    Seconds(0.6);
    EXPECT_FALSE(video->IsReady());
    EXPECT_EQ(video->loadRequests(AdKind::Video), 1);
    // The first load fails at 0.5 s and the retry follows 2 s later, at 2.5 s; the clock now
    // stands at 2.6 s. The second load is done at about 3 s, before the last check at 3.2 s.
    Seconds(2.0);  // the retry starts
    EXPECT_EQ(video->loadRequests(AdKind::Video), 2);
    Seconds(0.6);
    EXPECT_TRUE(video->IsReady());
}

TEST_F(VideoSim, NeverFillNeverGetsReady) {
    AdsSimConfig config = VideoConfig();
    config.video.fill = config.rewarded.fill = config.banner.fill = {FillMode::Never, 1, 1};
    Init(config);
    // Time for several rounds of a 0.5 s load and a 2 s wait, so repeated retries are covered as
    // well.
    Seconds(10);
    EXPECT_FALSE(video->IsReady("video"));
    EXPECT_FALSE(video->IsReady("rewardedVideo"));
    EXPECT_FALSE(video->IsReady("banner"));
    video->Show("rewardedVideo", Record());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(VideoSim, BannerPlacementShowsAtTheBannerPositionAndHides) {
    Init();
    video->SetBannerPosition(BannerPosition::TopLeft);
    video->ShowBanner("banner");
    EXPECT_EQ(Find("ad_banner"), nullptr) << "not ready yet";
    Seconds(0.3);
    // Asked again once the 0.2 s load is over; the earlier call put nothing on the screen.
    video->ShowBanner("banner");
    Frames(1);  // the overlay canvas takes the screen's size in the frame
    SceneObject* banner = Find("ad_banner");
    ASSERT_NE(banner, nullptr);
    Rect r;
    ASSERT_TRUE(ui::ScreenRectOf(banner, r));
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    video->HideBanner();
    EXPECT_EQ(Find("ad_banner"), nullptr);
    EXPECT_TRUE(video->IsReady("banner")) << "hiding keeps the banner";
    // The flag discards the loaded banner, so the placement has to load again before it is ready.
    video->HideBanner(true);
    EXPECT_FALSE(video->IsReady("banner")) << "destroying loads a new one";
}

TEST_F(VideoSim, EachBannerPositionPutsTheBannerAtItsEdgeOrCorner) {
    // Where the banner lies in the screen's free space: 0 flush left (top), 0.5 centred, 1 flush
    // right (bottom).
    struct Place {
        BannerPosition position;
        float across, down;
    };
    const Place places[] = {
        {BannerPosition::TopLeft, 0, 0},         {BannerPosition::TopCenter, 0.5f, 0},
        {BannerPosition::TopRight, 1, 0},        {BannerPosition::BottomLeft, 0, 1},
        {BannerPosition::BottomCenter, 0.5f, 1}, {BannerPosition::BottomRight, 1, 1},
        {BannerPosition::Center, 0.5f, 0.5f}};
    Init();
    Seconds(0.3);
    // The banner is loaded once and not hidden between passes, so each new position has to move a
    // banner that is already up.
    for (const Place& place : places) {
        SCOPED_TRACE(static_cast<int>(place.position));
        video->SetBannerPosition(place.position);
        video->ShowBanner("banner");
        Frames(1);
        Rect r;
        ASSERT_TRUE(ui::ScreenRectOf(Find("ad_banner"), r));
        // Across and down are shares of the space left beside the banner, so the check holds for
        // whatever size the banner has.
        EXPECT_FLOAT_EQ(r.x, place.across * (1280 - r.width));
        EXPECT_FLOAT_EQ(r.y, place.down * (720 - r.height));
    }
}

}  // namespace
