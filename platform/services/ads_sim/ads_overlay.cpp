#include "platform/services/ads_sim/ads_overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/services/ads_sim/ads_sim_config.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

AdsOverlay* AdsOverlay::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<AdsOverlay>() : nullptr;
}

double AdsOverlay::Now() {
    return App::Current().time().unscaledTime;
}

SceneObject* AdsOverlay::Root() {
    if (root_) return root_.get();
    BuildScope scope;
    SceneObject* root = ui::CreateUIObject(kRootName);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    // Scaled like the game's overlays (halfway between width and height), so on a tall phone
    // the ad's buttons are as big as the game's and the banner spans most of the width.
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<ui::GraphicRaycaster>();
    App::Current().scenes().DontDestroyOnLoad(root);
    root_ = root;
    return root;
}

bool AdsOverlay::ShowFullScreen(FullScreenAd ad) {
    if (screen_.active) {
        LogWarning("ads: a full-screen ad is already showing; " + ad.name + " is not shown");
        return false;
    }
    screen_ = Screen{};
    screen_.active = true;
    screen_.ad = std::move(ad);
    screen_.shownAt = Now();
    BuildScreen();
    Refresh(0);
    return true;
}

Vec2 AdsOverlay::CanvasSize() {
    const Vec2 screen{static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height())};
    auto* scaler = Root()->GetComponent<ui::CanvasScaler>();
    const float scale = scaler ? ui::CanvasScaleFor(scaler->settings(), screen) : 1.0f;
    return scale > 0 ? Vec2{screen.x / scale, screen.y / scale} : screen;
}

void AdsOverlay::BuildScreen() {
    SceneObject* root = Root();
    BuildScope scope;
    screen_.view = BuildFullScreenAdView(
        root, screen_.ad, [this] { End(AdEnd::Closed); }, [this] { End(AdEnd::Skipped); });
}

void AdsOverlay::Refresh(double elapsed) {
    const FullScreenAd& ad = screen_.ad;
    FullScreenAdView& view = screen_.view;
    // A resized window (or a turned phone) gets the layout of its new shape.
    const Vec2 canvas = CanvasSize();
    if (canvas.x != view.laidOutFor.x || canvas.y != view.laidOutFor.y) {
        LayoutFullScreenAdView(view, canvas);
    }
    auto due = [&](double at) { return at >= 0 && elapsed + kAdsClockSlack >= at; };
    if (view.close && due(ad.closeAfterSeconds) != view.close->activeSelf()) {
        view.close->SetActive(due(ad.closeAfterSeconds));
    }
    if (view.skip && due(ad.skipAfterSeconds) != view.skip->activeSelf()) {
        view.skip->SetActive(due(ad.skipAfterSeconds));
    }
    // The label changes once a second, so its text is not rasterised every frame.
    int left = ad.lengthSeconds > 0
                   ? static_cast<int>(std::ceil(ad.lengthSeconds - elapsed - kAdsClockSlack))
                   : 0;
    if (left < 0) left = 0;
    if (left != screen_.shownCount && view.countdown) {
        screen_.shownCount = left;
        view.countdown->GetComponent<ui::Text>()->SetText(left > 0 ? std::to_string(left) : "");
    }
    if (ad.lengthSeconds > 0) {
        const int lit =
            std::clamp(static_cast<int>(std::floor(kRingPipCount * (elapsed + kAdsClockSlack) /
                                                   ad.lengthSeconds)),
                       0, kRingPipCount);
        // One past the last pip stands for the finished ring.
        const int shown = screen_.countdownDone ? kRingPipCount + 1 : lit;
        if (shown != screen_.shownPips) {
            screen_.shownPips = shown;
            ShowRingProgress(view, lit, screen_.countdownDone);
        }
    }
    RefreshReward(elapsed);
}

void AdsOverlay::RefreshReward(double elapsed) {
    if (!screen_.ad.rewarded) return;
    FullScreenAdView& view = screen_.view;
    // Until the reward is earned, the way out says what leaving now costs.
    SceneObject* wayOut = nullptr;
    if (view.close && view.close->activeSelf()) {
        wayOut = view.close.get();
    } else if (view.skip && view.skip->activeSelf()) {
        wayOut = view.skip.get();
    }
    const bool warn = wayOut && !screen_.countdownDone;
    if (warn && wayOut != screen_.noRewardBeside) {
        PlaceNoRewardBeside(view, wayOut);
        screen_.noRewardBeside = wayOut;
    }
    if (view.noReward && view.noReward->activeSelf() != warn) view.noReward->SetActive(warn);
    if (screen_.countdownDone && view.reward) {
        if (!view.reward->activeSelf()) view.reward->SetActive(true);
        AnimateReward(view, elapsed - screen_.ad.lengthSeconds);
    }
}

std::optional<double> AdsOverlay::SecondsUntilNeeded() const {
    if (screen_.active) return 0.0;
    return std::nullopt;
}

void AdsOverlay::OnAdvanceAsync() {
    if (!screen_.active) return;
    if (!screen_.view.object) {
        // Something outside took the ad's objects down (every scene unloaded at quit).
        End(AdEnd::Dismissed);
        return;
    }
    const double elapsed = Now() - screen_.shownAt;
    if (screen_.ad.lengthSeconds > 0 && !screen_.countdownDone &&
        elapsed + kAdsClockSlack >= screen_.ad.lengthSeconds) {
        screen_.countdownDone = true;
        // A copy: the listener may end this very ad.
        auto onCountdownEnd = screen_.ad.onCountdownEnd;
        if (onCountdownEnd) onCountdownEnd();
        if (screen_.active && screen_.ad.endsWithCountdown) End(AdEnd::Completed);
    }
    // The frame that ends the countdown already shows its end. The listener may have put up
    // another ad, which counts from its own start.
    if (screen_.active && screen_.view.object) Refresh(Now() - screen_.shownAt);
}

void AdsOverlay::DismissFullScreen() {
    if (screen_.active) End(AdEnd::Dismissed);
}

void AdsOverlay::End(AdEnd how) {
    if (!screen_.active) return;
    Screen ended = std::move(screen_);
    screen_ = Screen{};
    if (ended.view.object) Destroy(ended.view.object);
    // The listener may show the next ad at once.
    if (ended.ad.onEnd) ended.ad.onEnd(how);
}

void AdsOverlay::ShowBanner(BannerSlot slot, Vec2 anchor, const std::string& label) {
    Ref<SceneObject>& banner = banners_[static_cast<size_t>(slot)];
    if (!banner) {
        SceneObject* root = Root();
        BuildScope scope;
        banner = BuildBannerView(root, bannerSize_, label);
    }
    // Flush with its corner of the screen.
    ui::RectOf(banner.get())->Place(anchor, {0, 0}, bannerSize_, anchor);
    banner->SetActive(true);
}

void AdsOverlay::HideBanner(BannerSlot slot) {
    Ref<SceneObject>& banner = banners_[static_cast<size_t>(slot)];
    if (banner) banner->SetActive(false);
}

bool AdsOverlay::bannerVisible(BannerSlot slot) const {
    const Ref<SceneObject>& banner = banners_[static_cast<size_t>(slot)];
    return banner && banner->activeInHierarchy();
}

}  // namespace engine
