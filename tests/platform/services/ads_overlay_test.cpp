// How the simulated ads look and read: a rewarded ad says "no reward yet" by its way out until
// its countdown ends and "Reward earned!" from that frame on; every part of an ad lies on the
// screen, clear of the card, on wide and tall screens; and a missing or broken picture leaves
// something drawn in its place.
#include <memory>
#include <vector>

#include "ads_sim_fixture.h"
#include "platform/render/render_loaders.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/resource_folder.h"

using namespace ads_sim_test;

namespace {

// Runs the simulated ads through their load, show and close times and inspects the overlay's named
// objects: their text, screen rects and images. The short times set here are what the waits in the
// tests are chosen around. StartLoaded comes before Show, because it creates the ads that Show
// uses and waits until they are loaded. After that a test moves the clock with Seconds or Frames
// and looks objects up by name again, since parts appear and vanish as the ad goes on.
AdsSimConfig OverlayConfig() {
    AdsSimConfig c;
    c.interstitial.loadSeconds = 0.5;
    c.interstitial.closeAfterSeconds = 1;
    c.rewarded.loadSeconds = 0.5;
    c.rewarded.showSeconds = 3;
    c.rewarded.closeAfterSeconds = 0;
    c.rewarded.skipAfterSeconds = 1;  // the video network's rewarded placement
    c.video.loadSeconds = 0.5;
    c.video.showSeconds = 4;
    c.video.skipAfterSeconds = 1;
    return c;
}

// The first two are shown through the mobile network, the last two through the video network,
// where only the placement name tells them apart.
enum class Shown { Interstitial, Rewarded, VideoRewarded, Video };

class AdsOverlayLook : public AdsSimFixture {
protected:
    // Both networks with every kind loaded.
    void StartLoaded() {
        // Sets the mobile and video pointers used below, so it has to come first.
        Start(OverlayConfig());
        video->Initialize("1234567", false);
        interstitial = mobile->CreateInterstitialAd("unit-i");
        interstitial->LoadAd(AdRequest{});
        rewarded = mobile->CreateRewardedAd("unit-r");
        // Subscribed before anything is shown, so no reward is missed. It counts, so a reward
        // given twice would show as 2.
        rewarded->OnUserEarnedReward.Add([this](const Reward&) { ++rewards; });
        rewarded->LoadAd(AdRequest{});
        // Just past the 0.5 second load times in OverlayConfig.
        Seconds(0.6);
    }
    void Show(Shown which) {
        switch (which) {
            case Shown::Interstitial:
                interstitial->Show();
                break;
            case Shown::Rewarded:
                rewarded->Show();
                break;
            case Shown::VideoRewarded:
                video->Show("rewardedVideo");
                break;
            case Shown::Video:
                video->Show("video");
                break;
        }
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(overlay->fullScreenShowing());
    }
    // Returns "" for a missing object, for one without a text and for an empty text alike. An
    // empty result alone does not prove that the object is there.
    std::string TextOf(const std::string& name) {
        SceneObject* o = Find(name);
        ui::Text* text = o ? o->GetComponentInChildren<ui::Text>() : nullptr;
        return text ? text->text() : "";
    }
    Rect ScreenRect(const std::string& name) {
        Rect r;
        // On failure the test is marked failed and the default rect is returned, so the caller
        // still gets a value.
        EXPECT_TRUE(ui::ScreenRectOf(Find(name), r)) << name;
        return r;
    }

    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    int rewards = 0;
};

// The comparisons are strict, so rects that only share an edge do not overlap: with a from 0 to 10
// and b from 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The gap between two rects that do not overlap; 0 when they touch or overlap.
float Gap(const Rect& a, const Rect& b) {
    // At most one of the two differences is positive, and 0 wins when the spans meet. With a from
    // 0 to 10 and b from 30 to 40, it is max(0, 20, -40) = 20.
    const float dx = std::max({0.0f, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    const float dy = std::max({0.0f, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    // The larger of the two axis gaps, not the diagonal distance: gaps of 20 and 5 give 20.
    return std::max(dx, dy);
}

// "no reward yet" ------------------------------------------------------------------------

struct WarningCase {
    const char* name;
    Shown shown;
    double at;           // seconds after the show
    const char* beside;  // the button the label sits by; null: no label
};

// AdsOverlayLook is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RewardWarning : public AdsOverlayLook, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(RewardWarning, ShowsByTheWayOutOnlyWhileTheRewardIsAtStake) {
    StartLoaded();
    Show(GetParam().shown);
    Seconds(GetParam().at);
    // The ad must still be open, or a missing label would only mean that the whole ad is gone.
    ASSERT_TRUE(overlay->fullScreenShowing());
    if (!GetParam().beside) {
        EXPECT_EQ(Find("ad_no_reward"), nullptr);
        return;
    }
    ASSERT_NE(Find("ad_no_reward"), nullptr);
    EXPECT_EQ(TextOf("ad_no_reward"), "no reward yet");
    ASSERT_NE(Find(GetParam().beside), nullptr);
    // Touching or overlapping counts as a gap of 0 and passes too.
    EXPECT_LT(Gap(ScreenRect("ad_no_reward"), ScreenRect(GetParam().beside)), 24)
        << "the label sits by " << GetParam().beside;
    EXPECT_EQ(Find("ad_reward"), nullptr);
}

// The times sit on both sides of the limits in OverlayConfig: 2.9 and 3.05 around the 3 second
// countdown, 0.5 and 1.1 around the 1 second skip. Before its skip button appears, the rewarded
// video has no way out and so no label.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardWarning,
    ::testing::Values(WarningCase{"RewardedAtOnce", Shown::Rewarded, 0, "ad_close"},
                      WarningCase{"RewardedJustShort", Shown::Rewarded, 2.9, "ad_close"},
                      WarningCase{"RewardedAfterTheCountdown", Shown::Rewarded, 3.05, nullptr},
                      WarningCase{"VideoRewardedBeforeItsSkip", Shown::VideoRewarded, 0.5, nullptr},
                      WarningCase{"VideoRewardedWithItsSkip", Shown::VideoRewarded, 1.1, "ad_skip"},
                      WarningCase{"Interstitial", Shown::Interstitial, 1.1, nullptr},
                      WarningCase{"PlainVideo", Shown::Video, 1.1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// "Reward earned!" -------------------------------------------------------------------------

TEST_F(AdsOverlayLook, RewardMomentShowsInTheFrameTheRewardIsEarned) {
    StartLoaded();
    Show(Shown::Rewarded);
    // Steps one frame at a time, so the checks after the loop see the very frame that raised the
    // count. The second condition ends the loop if the ad closes without a reward.
    while (rewards == 0 && overlay->fullScreenShowing()) {
        EXPECT_EQ(Find("ad_reward"), nullptr) << "no reward shown before it is earned";
        Frames(1);
    }
    ASSERT_EQ(rewards, 1);
    ASSERT_NE(Find("ad_reward"), nullptr) << "the frame that earns the reward shows it";
    EXPECT_EQ(TextOf("ad_reward"), "Reward earned!");
    EXPECT_EQ(Find("ad_no_reward"), nullptr);
    EXPECT_EQ(TextOf("ad_countdown"), "");
    // It stays until the player closes the ad.
    Seconds(2);
    EXPECT_NE(Find("ad_reward"), nullptr);
    ASSERT_TRUE(Tap("ad_close"));
    EXPECT_FALSE(overlay->fullScreenShowing());
}

TEST_F(AdsOverlayLook, ClosingEarlyNeverShowsTheRewardMoment) {
    StartLoaded();
    Show(Shown::Rewarded);
    Seconds(1);
    ASSERT_TRUE(Tap("ad_close"));
    // Together with the second before the tap this passes the 3 second countdown, so a countdown
    // still running after the close would be caught.
    Seconds(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(testsupport::CountNamed(app, "ad_reward"), 0);
}

// Layout -------------------------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    int width, height;
};

class AdsOnScreen : public AdsOverlayLook, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Runs after the fixture's constructor, which sets 1280x720, and before the overlay is
    // created, so the ads are laid out for the case's size.
    void SetUp() override { Screen::SetSize(GetParam().width, GetParam().height); }
    bool OnScreen(const Rect& r) {
        // Right and bottom edges get half a pixel of slack, left and top none: on a 1280 wide
        // screen a right edge at 1280.4 passes and one at 1280.6 fails.
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= GetParam().width + 0.5f &&
               r.y + r.height <= GetParam().height + 0.5f;
    }
    // Every named part is on screen and none of them covers the card.
    void ExpectClearOfTheCard(const std::vector<const char*>& parts) {
        const Rect card = ScreenRect("ad_card");
        EXPECT_TRUE(OnScreen(card)) << "ad_card";
        for (const char* part : parts) {
            // Stops the helper before the rect of a missing object is asked for.
            ASSERT_NE(Find(part), nullptr) << part;
            const Rect r = ScreenRect(part);
            EXPECT_TRUE(OnScreen(r)) << part;
            EXPECT_FALSE(Overlap(r, card)) << part << " covers the card";
        }
    }
};

TEST_P(AdsOnScreen, RewardedAdKeepsItsPartsOnScreenAndOffTheCard) {
    StartLoaded();
    Show(Shown::Rewarded);
    Frames(1);
    ExpectClearOfTheCard({"ad_ring", "ad_close", "ad_no_reward"});
    // The art and the tag may lie over the card, so they are only checked against the screen.
    EXPECT_TRUE(OnScreen(ScreenRect("ad_art")));
    EXPECT_TRUE(OnScreen(ScreenRect("ad_tag")));
    Seconds(3.05);
    ASSERT_NE(Find("ad_reward"), nullptr);
    EXPECT_TRUE(OnScreen(ScreenRect("ad_reward")));
}

TEST_P(AdsOnScreen, VideoKeepsItsSkipOnScreenAndOffTheCard) {
    StartLoaded();
    Show(Shown::VideoRewarded);
    // The skip button comes after 1 second, so an earlier look would not find it.
    Seconds(1.1);
    ExpectClearOfTheCard({"ad_ring", "ad_skip", "ad_no_reward"});
}

TEST_P(AdsOnScreen, BannerLiesWithinTheScreen) {
    Start(OverlayConfig());
    auto banner = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    // OverlayConfig sets no banner times, so this relies on the default ones letting the banner
    // appear within half a second.
    Seconds(0.5);
    ASSERT_NE(Find("ad_banner"), nullptr);
    const Rect r = ScreenRect("ad_banner");
    EXPECT_TRUE(OnScreen(r));
    EXPECT_NEAR(r.y + r.height, GetParam().height, 0.5f) << "flush with the bottom edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, AdsOnScreen,
                         ::testing::Values(ScreenCase{"Wide", 1280, 720},
                                           ScreenCase{"Tall", 1080, 1920},
                                           ScreenCase{"WidePhone", 2400, 1080},
                                           ScreenCase{"Square", 800, 800},
                                           ScreenCase{"SmallTall", 360, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

// Missing pictures ----------------------------------------------------------------------

// Every image under the ad draws something: its picture, or a colour that is not clear.
void ExpectEveryImageDrawn(SceneObject* o) {
    // An inactive object hides its whole subtree, so its children are skipped as well.
    if (!o->activeSelf()) return;
    if (auto* image = o->GetComponent<ui::Image>()) {
        EXPECT_TRUE(image->sprite || image->color.a > 0) << o->name() << " draws nothing";
    }
    for (auto& child : o->children()) ExpectEveryImageDrawn(child.get());
}

TEST_F(AdsOverlayLook, WithoutPicturesEveryPartIsStillDrawnAndTheAdCloses) {
    StartLoaded();  // no resource catalogue at all
    Show(Shown::Rewarded);
    // Past the countdown, so the reward message is among the parts checked.
    Seconds(3.05);
    ExpectEveryImageDrawn(Find("ad_rewarded"));
    EXPECT_EQ(TextOf("ad_close"), "X") << "a drawn close button says what it does";
    ASSERT_TRUE(Tap("ad_close"));
    EXPECT_FALSE(overlay->fullScreenShowing());
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsOverlayLook, BrokenPicturesFallBackAndGoodOnesAreUsed) {
    testsupport::ResourceFolder folder;
    // Three kinds of picture: a good one for the close button, unreadable bytes for the card, and
    // a readable banner whose settings are wrong. Two opposite borders of 40 need 80 pixels, and
    // the picture has 8.
    folder.WritePng("ui/ad_close.png", 8, 8);
    folder.Write("ui/ad_panel.png", "not a png");
    folder.WritePng("ui/ad_banner.png", 8, 8);
    folder.Write("ui/ad_banner.sprite.json", "{\"border\": [40, 40, 40, 40]}");  // too big
    auto& catalogue =
        app.Add<ResourceCatalogue>(std::make_unique<ResourceCatalogue>(folder.path()));
    // The loaders are registered before any ad is built, so the pictures can be decoded when the
    // overlay asks for them.
    RegisterRenderLoaders(catalogue);
    StartLoaded();
    Show(Shown::Rewarded);
    Frames(1);
    ExpectEveryImageDrawn(Find("ad_rewarded"));
    EXPECT_NE(Find("ad_close")->GetComponent<ui::Image>()->sprite, nullptr);
    EXPECT_EQ(TextOf("ad_close"), "") << "the picture carries its own cross";
    EXPECT_EQ(Find("ad_card")->GetComponent<ui::Image>()->sprite, nullptr);
    ASSERT_TRUE(Tap("ad_close"));
    EXPECT_FALSE(overlay->fullScreenShowing());

    auto banner = mobile->CreateBannerView("unit-b", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    Seconds(0.5);
    ASSERT_NE(Find("ad_banner"), nullptr);
    ExpectEveryImageDrawn(Find("ad_banner"));
    // The banner's PNG is readable; the bad border alone is enough to refuse the sprite, so the
    // plain colour is drawn.
    EXPECT_EQ(Find("ad_banner")->GetComponent<ui::Image>()->sprite, nullptr);
}

}  // namespace
