/*
 * Keeps one banner, one interstitial and one rewarded ad loaded from the mobile network and shows
 * them on request. Start loads all three; network events then come back through guarded handlers,
 * which drop a failed banner, reload a closed interstitial or settle a rewarded ad. Two routines
 * spread work over frames: one waits briefly for an interstitial to be ready, the other reports a
 * rewarded ad's result after it closes. Their handles mark them as running, so neither is started
 * twice at once.
 */
#include "ads/primary_ads_manager.h"

#include <fmt/format.h>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/services/device.h"

namespace TavoSDK {

namespace {

double GameTime() {
    return engine::App::Current().time().time;
}

// Handlers reach the manager through a Ref: an ad may outlive the component that made it.
template <class Fn>
auto Guarded(PrimaryAdsManager* self, Fn fn) {
    // Event arguments are passed on to the member function; once the component is gone the event
    // is dropped without a call.
    return [ref = engine::Ref<PrimaryAdsManager>(self), fn](auto&&... args) {
        if (ref) (ref.get()->*fn)(args...);
    };
}

}  // namespace

void PrimaryAdsManager::Start() {
    engine::Device* device = engine::Device::Current();
    engine::LogInfo(fmt::format("[LOG] 디바이스 아이디 - {}",
                                device ? device->deviceUniqueIdentifier() : std::string()));
    // The banner is loaded even when it should not appear yet, then hidden, so that a later
    // ShowBanner has one at hand. If loading gave no banner, hiding does nothing.
    LoadBanner();
    if (!AutoStart_Banner) HIdeBanner();
    LoadInterstitial();
    LoadRewardAd();
}

void PrimaryAdsManager::OnDestroy() {
    // The banner would stay on screen after its manager: take it down.
    if (m_banner) m_banner->Destroy();
    m_banner.reset();
    if (m_interstitial) m_interstitial->Destroy();
    m_interstitial.reset();
    m_rewardedAd.reset();
}

// Banner ---------------------------------------------------------------------------------

bool PrimaryAdsManager::LoadBanner() {
    // An empty id turns this kind of ad off: nothing is requested and false is returned.
    if (AOS_banner_id.empty()) {
        m_banner.reset();
        return false;
    }
    engine::LogInfo(fmt::format("[LOG] 배너광고:LoadBanner - {}", AOS_banner_id));
    // The old view is destroyed before its replacement is made, so two banners of this manager are
    // never held together.
    if (m_banner) {
        m_banner->Destroy();
        m_banner.reset();
    }
    engine::MobileAdsNetwork* network = engine::MobileAdsNetwork::Current();
    if (!network) return false;  // no network to load from: nothing was started
    m_banner = network->CreateBannerView(AOS_banner_id, engine::AdSize::Banner(), position);
    if (!m_banner) return false;
    // Attached before LoadAd, so that a failure during the load itself is heard.
    m_banner->OnAdFailedToLoad.Add(Guarded(this, &PrimaryAdsManager::HandleOnAdFailedToLoadBanner));
    m_banner->LoadAd(engine::AdRequest{});
    return true;
}

bool PrimaryAdsManager::ShowBanner() {
    // Without a banner this call only starts a load and returns false, which lets the caller fall
    // back now; a later call finds the new banner.
    if (!m_banner) {
        LoadBanner();
        return false;
    }
    engine::LogInfo("[LOG] 배너광고:ShowBanner");
    m_banner->Show();
    return true;
}

void PrimaryAdsManager::HIdeBanner() {
    if (!m_banner) return;
    engine::LogInfo("[LOG] 배너광고:HideBanner");
    m_banner->Hide();
}

void PrimaryAdsManager::DestroyBanner() {
    if (!m_banner) return;
    engine::LogInfo("[LOG] 배너광고:DestroyBanner");
    m_banner->Destroy();
    m_banner.reset();
}

void PrimaryAdsManager::HandleOnAdFailedToLoadBanner(const engine::AdError& error) {
    engine::LogError(
        fmt::format("[ERR] 배너광고:HandleOnAdFailedToLoadBanner - {}", error.GetMessage()));
    // Dropping the failed banner leaves the pointer empty, and that is what makes the next
    // ShowBanner load again.
    DestroyBanner();
}

// Interstitial ---------------------------------------------------------------------------

void PrimaryAdsManager::LoadInterstitial() {
    if (AOS_interstitial_id.empty()) {
        m_interstitial.reset();
        return;
    }
    engine::LogInfo(fmt::format("[LOG] 전면광고 ID - {}", AOS_interstitial_id));
    if (m_interstitial) {
        m_interstitial->Destroy();
        m_interstitial.reset();
    }
    engine::MobileAdsNetwork* network = engine::MobileAdsNetwork::Current();
    if (!network) return;
    m_interstitial = network->CreateInterstitialAd(AOS_interstitial_id);
    if (!m_interstitial) return;
    m_interstitial->OnAdClosed.Add(Guarded(this, &PrimaryAdsManager::HandleInterstitialClose));
    m_interstitial->OnAdFailedToLoad.Add(
        Guarded(this, &PrimaryAdsManager::HandleOnAdFailedToLoadInterstitial));
    m_interstitial->LoadAd(engine::AdRequest{});
}

// The ad just closed has been used up, so the next one is fetched right away.
void PrimaryAdsManager::HandleInterstitialClose() {
    LoadInterstitial();
}

// Only logs: the failed ad stays in place until the next show request times out on it and loads
// another.
void PrimaryAdsManager::HandleOnAdFailedToLoadInterstitial(const engine::AdError& error) {
    engine::LogError(
        fmt::format("[ERR] 전면광고:HandleOnAdFailedToLoadInterstitial - {}", error.GetMessage()));
}

void PrimaryAdsManager::ShowInterstitial(InterstitialCallback callback) {
    // One request at a time: a second one during the wait is answered false at once, and the first
    // keeps its own callback.
    if (coShowInterstitial.IsRunning()) {
        if (callback) callback(false);
        return;
    }
    engine::RoutineHandle handle = StartRoutine(ShowInterstitialRoutine(callback));
    // An inactive object runs no routine; the caller still hears that nothing was shown.
    if (!handle.state()) {
        if (callback) callback(false);
        return;
    }
    // A routine that already ended (ad ready, or none) leaves a handle that is not running, so
    // the marker reads clear.
    coShowInterstitial = handle;
}

// The callback is taken by value so that it lives in the routine across the waits. It gets true as
// soon as Show has been called, not when the ad is closed.
engine::Routine PrimaryAdsManager::ShowInterstitialRoutine(InterstitialCallback callback) {
    bool completed = false;
    if (!m_interstitial) {
        coShowInterstitial.Reset();
        if (callback) callback(false);
        co_return;
    }
    // Waits at most about one second of game time: asked at 12.0, the deadline is 13.0, and the
    // first frame later than that ends the loop. The pointer is tested again each frame because a
    // reload may replace or empty it meanwhile.
    const double deadline = GameTime() + 1.0;
    while (!(m_interstitial && m_interstitial->IsLoaded()) && !(GameTime() > deadline)) {
        co_await engine::NextFrame{};
    }
    if (m_interstitial && m_interstitial->IsLoaded()) {
        m_interstitial->Show();
        completed = true;
    } else {
        // Not ready in time: this ad is given up and a fresh load started, for the benefit of the
        // next request.
        LoadInterstitial();
    }
    // Cleared before the callback runs, so a callback that asks for another interstitial is not
    // refused as a repeat.
    coShowInterstitial.Reset();
    if (callback) callback(completed);
}

// Rewarded -------------------------------------------------------------------------------

void PrimaryAdsManager::LoadRewardAd() {
    if (AOS_reward_id.empty()) {
        m_rewardedAd.reset();
        return;
    }
    engine::LogInfo(fmt::format("[LOG] 보상형 동영상광고 ID - {}", AOS_reward_id));
    engine::MobileAdsNetwork* network = engine::MobileAdsNetwork::Current();
    if (!network) return;
    m_rewardedAd = network->CreateRewardedAd(AOS_reward_id);
    if (!m_rewardedAd) return;
    // The reward and the close are separate events; both handlers must be in place before the ad
    // can be shown.
    m_rewardedAd->OnUserEarnedReward.Add(Guarded(this, &PrimaryAdsManager::HandleUserEarnedReward));
    m_rewardedAd->OnAdClosed.Add(Guarded(this, &PrimaryAdsManager::HandleRewardedAdClosed));
    m_rewardedAd->LoadAd(engine::AdRequest{});
}

bool PrimaryAdsManager::ShowRewardAd(AdResultCallback handle_rewardAd) {
    // The previous caller's callback is dropped first, so it can't receive this ad's result. When
    // false is returned the new one isn't stored either, and the caller stays free to use it
    // elsewhere.
    m_handle_rewardAd = nullptr;
    if (!m_rewardedAd || !m_rewardedAd->IsLoaded()) {
        LoadRewardAd();
        return false;
    }
    m_handle_rewardAd = std::move(handle_rewardAd);
    // Must be cleared before Show, or a reward earned from the previous ad would count for this
    // one.
    SetIsFinishedRewardAd(false);
    m_rewardedAd->Show();
    return true;
}

void PrimaryAdsManager::HandleUserEarnedReward(const engine::Reward& reward) {
    engine::LogInfo(fmt::format("HandleRewardedAdRewarded event received for {} {}", reward.Amount,
                                reward.Type));
    // Only remembered here; the caller hears of it after the ad closes.
    SetIsFinishedRewardAd(true);
}

void PrimaryAdsManager::HandleRewardedAdClosed() {
    engine::LogInfo(fmt::format("HandleRewardedAdClosed event received - IsCompleted : {}",
                                IsFinishedRewardAd() ? "True" : "False"));
    if (!coHandleRewardAdClosed.IsRunning()) {
        coHandleRewardAdClosed = StartRoutine(HandleRewardAdClosedRoutine());
    }
}

// The flag is read after the end-of-frame wait, so a reward event that arrives just after the
// close, in the same frame, still counts. An ad closed without a reward is reported as Failed, not
// Skipped. The next ad is loaded only after the callback has returned.
engine::Routine PrimaryAdsManager::HandleRewardAdClosedRoutine() {
    co_await engine::EndOfFrame{};
    if (m_handle_rewardAd) {
        // A copy: the caller may ask for the next rewarded ad, which replaces the stored one.
        AdResultCallback handle = m_handle_rewardAd;
        handle(IsFinishedRewardAd() ? AdShowResult::Finished : AdShowResult::Failed);
    }
    LoadRewardAd();
    coHandleRewardAdClosed.Reset();
}

}  // namespace TavoSDK
