#pragma once
// The video ads network's manager: initialises the network with the game id and shows its
// placements "rewardedVideo", "video" and "banner". Called only by AdsManager.
#include <string>

#include "ads/ad_show_result.h"
#include "platform/core/component.h"
#include "platform/services/video_ads.h"

namespace TavoSDK {

class VideoAdsManager : public engine::Component {
public:
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kVideoPlacement = "video";
    static constexpr const char* kBannerPlacement = "banner";

    // Configured fields (values come from the ads object template).
    std::string AOS_id;
    std::string IOS_id;
    engine::BannerPosition position = engine::BannerPosition::TopCenter;

    void Init();
    bool ShowRewardedVideo(AdResultCallback handle);
    bool ShowVideo();
    bool ShowVideo(AdResultCallback handle);
    bool ShowBanner();
    void HideBanner();

protected:
    void Awake() override { Init(); }

private:
    // The network when it is initialised and `placement` (empty: the default one) is ready.
    engine::VideoAdsNetwork* ReadyNetwork(const char* placement) const;
};

}  // namespace TavoSDK
