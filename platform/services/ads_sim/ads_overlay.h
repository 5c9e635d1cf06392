#pragma once
// What the desktop ads simulator draws: banner strips (`ad_banner`) and one full-screen ad at a
// time with a countdown ring (`ad_countdown` its number), a close button (`ad_close`) and a skip
// button (`ad_skip`). A rewarded ad says "no reward yet" (`ad_no_reward`) by its way out until
// its countdown ends, then shows "Reward earned!" (`ad_reward`). They are real UI objects on a
// canvas of their own, above every game canvas and kept across scene changes, so the player
// (or a script) taps them like any other button. Countdowns run on the engine's unscaled clock,
// so headless runs repeat exactly. The look is in ads_overlay_art.h.
#include <array>
#include <functional>
#include <string>

#include "platform/core/frame_demand.h"
#include "platform/core/service.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/services/ads_sim/ads_overlay_art.h"

namespace engine {

class SceneObject;

// How a full-screen ad came down.
enum class AdEnd { Closed = 0, Skipped = 1, Completed = 2, Dismissed = 3 };

struct FullScreenAd {
    std::string name;                // object name: "ad_interstitial", "ad_rewarded", "ad_video"
    std::string title;               // what the ad says
    double lengthSeconds = 0;        // the countdown; 0: none
    double closeAfterSeconds = -1;   // when `ad_close` appears; negative: never
    double skipAfterSeconds = -1;    // when `ad_skip` appears; negative: never
    bool endsWithCountdown = false;  // comes down by itself (Completed) when the countdown ends
    bool rewarded = false;           // the countdown's end earns a reward, and the ad says so
    std::function<void()> onCountdownEnd;
    std::function<void(AdEnd)> onEnd;
};

enum class BannerSlot { Mobile = 0, Video = 1 };

class AdsOverlay : public Service, public FrameDemand {
public:
    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kRootName = "ads_overlay";

    // Banner strips of `size` canvas units (1280x720 reference).
    explicit AdsOverlay(Vec2 bannerSize = {640, 100}) : bannerSize_(bannerSize) {}
    static AdsOverlay* Current();

    // False (nothing shown) while another full-screen ad is up.
    bool ShowFullScreen(FullScreenAd ad);
    bool fullScreenShowing() const { return screen_.active; }
    const std::string& fullScreenName() const { return screen_.ad.name; }
    // Takes the full-screen ad down without a tap; its onEnd hears Dismissed.
    void DismissFullScreen();

    // `anchor` places the strip: (0,0) lower left .. (1,1) upper right of the screen.
    void ShowBanner(BannerSlot slot, Vec2 anchor, const std::string& label);
    void HideBanner(BannerSlot slot);
    bool bannerVisible(BannerSlot slot) const;

    // Countdowns and buttons that appear with time.
    void OnAdvanceAsync() override;
    // A full-screen ad counts down on screen: every frame while it shows.
    std::optional<double> SecondsUntilNeeded() const override;

private:
    struct Screen {
        bool active = false;
        FullScreenAd ad;
        double shownAt = 0;
        bool countdownDone = false;
        int shownCount = -1;
        int shownPips = -1;
        const SceneObject* noRewardBeside = nullptr;
        FullScreenAdView view;
    };

    SceneObject* Root();
    // The overlay canvas's size in its own units, for the screen as it is now.
    Vec2 CanvasSize();
    void BuildScreen();
    void Refresh(double elapsed);
    void RefreshReward(double elapsed);
    void End(AdEnd how);
    static double Now();

    Vec2 bannerSize_;
    Ref<SceneObject> root_;
    std::array<Ref<SceneObject>, 2> banners_;
    Screen screen_;
};

}  // namespace engine
