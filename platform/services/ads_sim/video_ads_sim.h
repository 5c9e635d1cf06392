#pragma once
// The video ads network's face of the desktop simulator. Once initialised, each placement is a
// row of the simulator's table (ads_simulator.h) that loads by itself after its kind's load
// time and fills by its kind's rule: "rewardedVideo" follows the rewarded settings, "video" the
// video settings, "banner" the banner settings. A placement that found no ad asks again after
// `retry_seconds`; a shown video loads the next one.
#include <string>

#include "platform/services/ads_sim/ads_simulator.h"
#include "platform/services/video_ads.h"

namespace engine {

class VideoAdsSimulator : public VideoAdsNetwork {
public:
    explicit VideoAdsSimulator(AdsSimulator& sim) : sim_(sim) {}

    bool isSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    using VideoAdsNetwork::IsReady;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, ResultCallback callback = {}) override;

    void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
    void ShowBanner(const std::string& placementId) override;
    void HideBanner(bool destroy = false) override;

    // What the simulator has seen, for tests.
    int loadRequests(AdKind kind) const { return sim_.loadRequests(AdNetwork::Video, kind); }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

private:
    // The placement's row once initialised; null before, or for an unknown name.
    const AdRow* Placement(const std::string& placementId) const;

    AdsSimulator& sim_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

}  // namespace engine
