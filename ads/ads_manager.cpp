/*
 * Routes each ad request to the mobile network's manager first and to the video network's manager
 * when the first shows nothing. For videos and rewarded ads the caller's callback goes to
 * whichever side accepts the request, and Failed is reported here when neither does. Both managers
 * are looked up as components of the same object in Awake, and a missing one is simply passed
 * over.
 */
#include "ads/ads_manager.h"

#include "platform/core/app.h"
#include "userdata/save_user_data.h"

namespace TavoSDK {

AdsManager* AdsManager::Instance() {
    if (!m_instance) {
        engine::App* app = engine::App::TryCurrent();
        if (app) m_instance = app->FindObjectOfType<AdsManager>();
    }
    return m_instance.get();
}

void AdsManager::Awake() {
    // A second manager is left alone: it just is not the registered one.
    if (!m_instance) m_instance = this;
    engine::App::Current().scenes().DontDestroyOnLoad(sceneObject());
    InitAdsManager();
}

void AdsManager::InitAdsManager() {
    m_primary_ad = GetComponent<PrimaryAdsManager>();
    m_video_ad = GetComponent<VideoAdsManager>();
    if (m_root) m_root->sceneObject()->SetActive(UsingDebugUI);
}

void AdsManager::OnApplicationQuit() {
    m_instance.Reset();
}

void AdsManager::StartInterstitial(InterstitialCallback callback) {
    if (m_primary_ad) {
        m_primary_ad->ShowInterstitial(std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

void AdsManager::OnButtonShowRewardedVideo() {
    OnButtonShowRewardedVideo(AdResultCallback{});
}

void AdsManager::OnButtonShowRewardedVideo(AdResultCallback handle) {
    // The callback is copied into the first attempt, so it is still whole for the second one and
    // for the Failed report.
    bool shown = m_primary_ad && m_primary_ad->ShowRewardAd(handle);
    if (!shown) shown = m_video_ad && m_video_ad->ShowRewardedVideo(handle);
    if (shown) {
        // Counted only once a network has accepted the ad, whereas the video and interstitial
        // counters go up on every request.
        SaveUserData::CountUp(SaveUserData::Instance()->debug_count_rewardedvideo);
    } else if (handle) {
        handle(AdShowResult::Failed);
    }
}

void AdsManager::OnButtonShowVideo(AdResultCallback handle) {
    SaveUserData::CountUp(SaveUserData::Instance()->debug_count_video);
    // The answer may come frames later, after the interstitial's wait, so the manager is held
    // through a Ref and tested before use.
    StartInterstitial([self = engine::Ref<AdsManager>(this), handle](bool completed) {
        if (completed) {
            // Reported when the interstitial goes on screen, not when it is closed.
            if (handle) handle(AdShowResult::Finished);
            return;
        }
        const bool shown = self && self->m_video_ad && self->m_video_ad->ShowVideo(handle);
        if (!shown && handle) handle(AdShowResult::Failed);
    });
}

void AdsManager::OnButtonShowInterstitial() {
    SaveUserData::CountUp(SaveUserData::Instance()->debug_count_Interstitial);
    StartInterstitial([self = engine::Ref<AdsManager>(this)](bool completed) {
        if (!completed && self && self->m_video_ad) self->m_video_ad->ShowVideo();
    });
}

void AdsManager::OnButtonShowBanner() {
    const bool shown = m_primary_ad && m_primary_ad->ShowBanner();
    if (!shown && m_video_ad) m_video_ad->ShowBanner();
}

void AdsManager::OnButtonHideBanner() {
    // Both are told to hide, since no record is kept of which network's banner was shown.
    if (m_primary_ad) m_primary_ad->HIdeBanner();
    if (m_video_ad) m_video_ad->HideBanner();
}

void AdsManager::OnButtonDestroyBanner() {
    // Hides both networks' banners; the mobile banner object stays for the next show.
    OnButtonHideBanner();
}

}  // namespace TavoSDK
