#pragma once
// The mobile ads network's manager: one banner, one interstitial and one rewarded ad, loaded
// at start and reloaded after each close. Called only by AdsManager.
#include <memory>
#include <string>

#include "ads/ad_show_result.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/services/mobile_ads.h"

namespace TavoSDK {

class PrimaryAdsManager : public engine::Component {
public:
    // Configured fields (values come from the ads object template).
    std::string AOS_banner_id;
    std::string AOS_interstitial_id;
    std::string AOS_reward_id;
    std::string IOS_banner_id;
    std::string IOS_interstitial_id;
    std::string IOS_reward_id;
    // Test settings; never read, so ads always run with the real ids.
    std::string test_device_uid = "3f1c9a7e5b2d4c6a8e0f1b3d5a7c9e2f";
    std::string test_bannder_id = "ca-app-pub-0000000000000000/1000000001";
    std::string test_interstitial_id = "ca-app-pub-0000000000000000/1000000002";
    std::string test_reward_id = "ca-app-pub-0000000000000000/1000000003";
    bool AutoStart_Banner = false;
    engine::AdPosition position = engine::AdPosition::Top;

    // State.
    std::shared_ptr<engine::BannerView> m_banner;
    std::shared_ptr<engine::InterstitialAd> m_interstitial;
    std::shared_ptr<engine::RewardedAd> m_rewardedAd;
    engine::RoutineHandle coShowInterstitial;
    engine::RoutineHandle coHandleRewardAdClosed;
    AdResultCallback m_handle_rewardAd;

    bool IsFinishedRewardAd() const { return isFinishedRewardAd_; }
    void SetIsFinishedRewardAd(bool value) { isFinishedRewardAd_ = value; }

    bool ShowRewardAd(AdResultCallback handle_rewardAd);
    void ShowInterstitial(InterstitialCallback callback);
    bool ShowBanner();
    void HIdeBanner();
    void DestroyBanner();
    bool LoadBanner();
    void LoadInterstitial();
    void LoadRewardAd();

    // Network event handlers.
    void HandleUserEarnedReward(const engine::Reward& reward);
    void HandleRewardedAdClosed();
    void HandleInterstitialClose();
    void HandleOnAdFailedToLoadBanner(const engine::AdError& error);
    void HandleOnAdFailedToLoadInterstitial(const engine::AdError& error);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowInterstitialRoutine(InterstitialCallback callback);
    engine::Routine HandleRewardAdClosedRoutine();

    bool isFinishedRewardAd_ = false;
};

}  // namespace TavoSDK
