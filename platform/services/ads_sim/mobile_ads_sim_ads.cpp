/*
 * Runs the load and show cycle of ads that keep their own state. LoadAd takes a new generation
 * number and hands the simulator a weak pointer to the ad; the answer comes back through
 * FinishLoad, which settles the state and then tells the listeners. Banners reach the overlay
 * through Apply, full-screen ads through Present. Destroyed is final: loads and shows after it are
 * refused.
 */
#include "platform/services/ads_sim/mobile_ads_sim_ads.h"

#include "platform/core/log.h"

namespace engine {

bool SimAdBase::BeginLoad(AdKind kind, std::weak_ptr<SimLoadTarget> self) {
    if (state_ == SimAdState::Destroyed) return false;
    MobileAdsSimulator* s = sim();
    if (!s) return false;
    state_ = SimAdState::Loading;
    // The number goes up before it is sent, so state_ and generation_ describe the newest request.
    // After two LoadAd calls the answers carry 1 and 2: SettleLoad drops 1 because generation_ is
    // 2, and accepts 2.
    s->RequestLoad(kind, std::move(self), ++generation_);
    return true;
}

bool SimAdBase::SettleLoad(long long generation, bool filled) {
    // The state test also drops an answer that arrives after Destroy, whose generation still
    // matches.
    if (state_ != SimAdState::Loading || generation != generation_) return false;
    state_ = filled ? SimAdState::Loaded : SimAdState::Failed;
    return true;
}

void SimAdBase::ReportLoad(Ad& ad, bool filled) {
    if (filled) {
        ad.OnAdLoaded.Invoke();
    } else {
        ad.OnAdFailedToLoad.Invoke(kNoFill);
    }
}

// Banner ---------------------------------------------------------------------------------

SimBannerView::~SimBannerView() {
    if (MobileAdsSimulator* s = sim()) s->HideBanner(this);
}

void SimBannerView::LoadAd(const AdRequest&) {
    BeginLoad(AdKind::Banner, weak_from_this());
}

void SimBannerView::FinishLoad(long long generation, bool filled) {
    if (!SettleLoad(generation, filled)) return;
    Apply();  // the banner is on screen before its listeners hear of it
    ReportLoad(*this, filled);
}

// Brings the overlay in line with state_ and visible_, so callers change those first. BeginLoad
// does not call it, so a banner already up stays during a reload and goes only if the new load
// fails.
void SimBannerView::Apply() {
    MobileAdsSimulator* s = sim();
    if (!s) return;
    if (state_ == SimAdState::Loaded && visible_) {
        s->ShowBanner(this, position_);
    } else {
        s->HideBanner(this);
    }
}

void SimBannerView::Show() {
    if (state_ == SimAdState::Destroyed) return;
    // Before a load has filled this only records the wish; FinishLoad's Apply puts the banner up.
    visible_ = true;
    Apply();
}

void SimBannerView::Hide() {
    if (state_ == SimAdState::Destroyed) return;
    visible_ = false;
    Apply();
}

void SimBannerView::Destroy() {
    if (state_ == SimAdState::Destroyed) return;
    state_ = SimAdState::Destroyed;
    Apply();
}

// Interstitial ---------------------------------------------------------------------------

namespace {

// The picture of a full-screen test ad of that kind, before its callbacks are set.
FullScreenAd PictureOf(const char* name, const char* title, const AdKindConfig& kind) {
    FullScreenAd ad;
    ad.name = name;
    ad.title = title;
    ad.lengthSeconds = kind.showSeconds;
    // A negative setting counts as closable at once: -1 gives 0.
    ad.closeAfterSeconds = kind.closeAfterSeconds < 0 ? 0 : kind.closeAfterSeconds;
    return ad;
}

}  // namespace

template <>
void SimInterstitialAd::Show() {
    MobileAdsSimulator* s = sim();
    if (!s || state_ != SimAdState::Loaded) {
        LogWarning("ads: the interstitial is not loaded and is not shown");
        return;
    }
    Present(*this, PictureOf("ad_interstitial", "Test ad: interstitial", s->config().interstitial));
}

// Rewarded -------------------------------------------------------------------------------

template <>
void SimRewardedAd::Show() {
    MobileAdsSimulator* s = sim();
    if (!s || state_ != SimAdState::Loaded) {
        OnAdFailedToShow.Invoke(AdError{"The ad is not ready to be shown."});
        return;
    }
    // A rewarded ad can always be closed; closing early gives up the reward.
    FullScreenAd ad = PictureOf("ad_rewarded", "Test ad: rewarded", s->config().rewarded);
    ad.rewarded = true;
    // The picture's callback holds the ad weakly, so a showing picture does not keep alive an ad
    // the game has dropped; the reward is copied, so it is the one set when the show began.
    std::weak_ptr<SimRewardedAd> weak = weak_from_this();
    const Reward reward{s->config().rewardType, s->config().rewardAmount};
    ad.onCountdownEnd = [weak, reward] {
        if (std::shared_ptr<SimRewardedAd> self = weak.lock())
            self->OnUserEarnedReward.Invoke(reward);
    };
    // A refused Present leaves state_ at Loaded, so the game can call Show again later.
    if (!Present(*this, std::move(ad))) {
        OnAdFailedToShow.Invoke(AdError{"Another ad is showing."});
    }
}

}  // namespace engine
