#pragma once
// The one door to advertising: tries the mobile ads network first and falls back to the video
// ads network, reporting every result as an AdShowResult. Lives on a persistent object made
// from "prefabs/prefab_AdsManager", with a small debug panel.
#include <string>

#include "ads/ad_show_result.h"
#include "ads/primary_ads_manager.h"
#include "ads/video_ads_manager.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace TavoSDK {

class AdsManager : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "prefabs/prefab_AdsManager";

    // The registered instance (its own, not the kit singleton's).
    static inline engine::Ref<AdsManager> m_instance;

    // Configured fields (values come from the ads object template).
    engine::Ref<engine::Transform> m_root;  // the debug panel
    std::string market_title;
    std::string market_android_url;
    std::string market_ios_url;
    bool UsingDebugUI = false;

    engine::Ref<PrimaryAdsManager> m_primary_ad;
    engine::Ref<VideoAdsManager> m_video_ad;

    // The registered manager; without one, the first found in the loaded scenes (may be none).
    static AdsManager* Instance();
    const std::string& MarketURL() const { return market_android_url; }

    void OnButtonShowRewardedVideo();
    void OnButtonShowRewardedVideo(AdResultCallback handle);
    void OnButtonShowVideo(AdResultCallback handle);
    void OnButtonShowInterstitial();
    void OnButtonShowBanner();
    void OnButtonHideBanner();
    void OnButtonDestroyBanner();

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    void InitAdsManager();
    // The mobile network's interstitial, or at once false when there is no such manager.
    void StartInterstitial(InterstitialCallback callback);
};

}  // namespace TavoSDK
