/*
 * Shows one full-screen ad at a time and a banner strip for each slot, as UI objects under a
 * shared canvas root built on first use. ShowFullScreen fills screen_, builds the objects and
 * refreshes them once; OnAdvanceAsync then works from the time since shownAt to update the buttons
 * and the number and to call the countdown listener. Taps, a finished countdown, DismissFullScreen
 * and lost objects all leave through End, which clears screen_ before it calls onEnd. Banners are
 * kept in banners_ and do not depend on that state.
 */
#include "platform/services/ads_overlay.h"

#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/services/ads_sim_config.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

constexpr Color kScreenColor{0.08f, 0.09f, 0.14f, 0.96f};
constexpr Color kBannerColor{1.0f, 0.82f, 0.25f, 1};
constexpr Color kButtonColor{0.95f, 0.95f, 0.97f, 1};
constexpr Color kDarkText{0.15f, 0.15f, 0.2f, 1};

void Stretch(SceneObject* o) {
    ui::RectTransform* rt = ui::RectOf(o);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

// Anchored at `corner` of the parent, `offset` inward.
void Place(SceneObject* o, Vec2 corner, Vec2 size, Vec2 offset) {
    ui::RectTransform* rt = ui::RectOf(o);
    rt->SetAnchors(corner, corner);
    rt->SetPivot(corner);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
}

SceneObject* Label(const std::string& name, SceneObject* parent, const std::string& text,
                   int fontSize, Color color) {
    SceneObject* o = ui::CreateUIObject(name, parent);
    Stretch(o);
    auto* label = o->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->color = color;
    // Lets a tap on the words reach the button behind them.
    label->raycastTarget = false;
    return o;
}

SceneObject* AdButton(const std::string& name, SceneObject* parent, const std::string& text,
                      std::function<void()> onClick) {
    SceneObject* o = ui::CreateUIObject(name, parent);
    o->AddComponent<ui::Image>()->color = kButtonColor;
    o->AddComponent<ui::Button>()->onClick.Add(std::move(onClick));
    Label("label", o, text, 36, kDarkText);
    return o;
}

}  // namespace

AdsOverlay* AdsOverlay::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<AdsOverlay>() : nullptr;
}

double AdsOverlay::Now() {
    // Unscaled, so slowing or pausing game time does not hold up a countdown.
    return App::Current().time().unscaledTime;
}

SceneObject* AdsOverlay::Root() {
    // The reference tests false once its object is gone, so a lost root is built anew on the next
    // call.
    if (root_) return root_.get();
    BuildScope scope;
    SceneObject* root = ui::CreateUIObject(kRootName);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<ui::CanvasScaler>();
    root->AddComponent<ui::GraphicRaycaster>();
    App::Current().scenes().DontDestroyOnLoad(root);
    root_ = root;
    return root;
}

bool AdsOverlay::ShowFullScreen(FullScreenAd ad) {
    // The ad on screen carries on untouched, and the refused ad's onEnd is not called: the false
    // return is the only answer.
    if (screen_.active) {
        LogWarning("ads: a full-screen ad is already showing; " + ad.name + " is not shown");
        return false;
    }
    screen_ = Screen{};
    screen_.active = true;
    screen_.ad = std::move(ad);
    screen_.shownAt = Now();
    BuildScreen();
    // Shows the first number and any button with a delay of 0 at once, without waiting for the
    // next advance. It needs the objects from BuildScreen.
    Refresh(0);
    return true;
}

void AdsOverlay::BuildScreen() {
    SceneObject* root = Root();
    BuildScope scope;
    SceneObject* o = ui::CreateUIObject(screen_.ad.name, root);
    Stretch(o);
    // Opaque to pointers: nothing under an ad can be pressed while it is up.
    o->AddComponent<ui::Image>()->color = kScreenColor;
    Label("ad_title", o, screen_.ad.title, 48, Color::white);

    SceneObject* countdown = Label("ad_countdown", o, "", 40, Color::white);
    // Replaces the full stretch that Label gave it. Offsets point inward, so their signs follow
    // the corner: from the upper left, right and down is {24, -24}.
    Place(countdown, {0, 1}, {120, 96}, {24, -24});

    SceneObject* close = AdButton("ad_close", o, "X", [this] { End(AdEnd::Closed); });
    Place(close, {1, 1}, {96, 96}, {-24, -24});
    SceneObject* skip = AdButton("ad_skip", o, "Skip", [this] { End(AdEnd::Skipped); });
    Place(skip, {1, 0}, {220, 96}, {-24, 24});
    // Both buttons start hidden; Refresh shows each when its time comes.
    close->SetActive(false);
    skip->SetActive(false);

    screen_.object = o;
    screen_.countdown = countdown;
    screen_.close = close;
    screen_.skip = skip;
}

void AdsOverlay::Refresh(double elapsed) {
    const FullScreenAd& ad = screen_.ad;
    // A negative time means never. The slack accepts a frame that falls a hair short of the time,
    // so rounding does not delay a button by a frame.
    auto due = [&](double at) { return at >= 0 && elapsed + kAdsClockSlack >= at; };
    if (screen_.close && due(ad.closeAfterSeconds) != screen_.close->activeSelf()) {
        screen_.close->SetActive(due(ad.closeAfterSeconds));
    }
    if (screen_.skip && due(ad.skipAfterSeconds) != screen_.skip->activeSelf()) {
        screen_.skip->SetActive(due(ad.skipAfterSeconds));
    }
    // The label changes once a second, so its text is not rasterised every frame.
    int left = ad.lengthSeconds > 0
                   ? static_cast<int>(std::ceil(ad.lengthSeconds - elapsed - kAdsClockSlack))
                   : 0;
    // Rounding up keeps a started second on display: slack aside, 3.2 seconds into a 5 second ad
    // leaves 1.8, shown as 2. Past the end the value would go negative, so it stops at 0, which
    // blanks the label.
    if (left < 0) left = 0;
    if (left != screen_.shownCount && screen_.countdown) {
        screen_.shownCount = left;
        screen_.countdown->GetComponent<ui::Text>()->SetText(left > 0 ? std::to_string(left) : "");
    }
}

void AdsOverlay::OnAdvanceAsync() {
    if (!screen_.active) return;
    if (!screen_.object) {
        // Something outside took the ad's objects down (every scene unloaded at quit).
        End(AdEnd::Dismissed);
        return;
    }
    const double elapsed = Now() - screen_.shownAt;
    // Comes before the countdown listener, which may take the ad and its objects down.
    Refresh(elapsed);
    if (screen_.ad.lengthSeconds > 0 && !screen_.countdownDone &&
        elapsed + kAdsClockSlack >= screen_.ad.lengthSeconds) {
        // Later frames pass the same time test; this flag keeps them from calling the listener
        // again.
        screen_.countdownDone = true;
        // A copy: the listener may end this very ad.
        auto onCountdownEnd = screen_.ad.onCountdownEnd;
        if (onCountdownEnd) onCountdownEnd();
        if (screen_.active && screen_.ad.endsWithCountdown) End(AdEnd::Completed);
    }
}

void AdsOverlay::DismissFullScreen() {
    if (screen_.active) End(AdEnd::Dismissed);
}

void AdsOverlay::End(AdEnd how) {
    // Makes a second call harmless, so onEnd hears about each ad at most once.
    if (!screen_.active) return;
    Screen ended = std::move(screen_);
    // The move leaves the plain active flag set, so the reset is what marks the screen as free. It
    // must come before onEnd: ShowFullScreen would otherwise refuse an ad started there, and a
    // later reset would wipe it out.
    screen_ = Screen{};
    if (ended.object) Destroy(ended.object);
    // The listener may show the next ad at once.
    if (ended.ad.onEnd) ended.ad.onEnd(how);
}

void AdsOverlay::ShowBanner(BannerSlot slot, Vec2 anchor, const std::string& label) {
    Ref<SceneObject>& banner = banners_[static_cast<size_t>(slot)];
    // Built on first use, or again if its object is gone. The label is read only here; later calls
    // reuse the strip with its text.
    if (!banner) {
        SceneObject* root = Root();
        BuildScope scope;
        SceneObject* o = ui::CreateUIObject("ad_banner", root);
        o->AddComponent<ui::Image>()->color = kBannerColor;
        Label("label", o, label, 32, kDarkText);
        banner = o;
    }
    // Repeated on each call, since the anchor may differ from last time.
    Place(banner.get(), anchor, bannerSize_, {0, 0});
    banner->SetActive(true);
}

void AdsOverlay::HideBanner(BannerSlot slot) {
    Ref<SceneObject>& banner = banners_[static_cast<size_t>(slot)];
    // Hidden, not destroyed, so ShowBanner can bring it back; a slot never shown is left alone.
    if (banner) banner->SetActive(false);
}

bool AdsOverlay::bannerVisible(BannerSlot slot) const {
    const Ref<SceneObject>& banner = banners_[static_cast<size_t>(slot)];
    // Also false when the strip is active but a parent is not.
    return banner && banner->activeInHierarchy();
}

}  // namespace engine
