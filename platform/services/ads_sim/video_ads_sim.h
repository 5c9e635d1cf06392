#pragma once
// The desktop stand-in for the video ads network. Once initialised, each placement loads by
// itself after its kind's load time and fills by its kind's rule: "rewardedVideo" follows the
// rewarded settings, "video" the video settings, "banner" the banner settings. A placement that
// found no ad asks again after `retry_seconds`; a shown video loads the next one.
#include <map>
#include <memory>
#include <string>

#include "platform/services/ads_sim/ads_fill.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/services/ads_sim/ads_sim_config.h"
#include "platform/services/video_ads.h"

namespace engine {

class VideoAdsSimulator : public VideoAdsNetwork {
public:
    VideoAdsSimulator(const AdsSimConfig& config, AdsOverlay& overlay);

    bool isSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    using VideoAdsNetwork::IsReady;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, ResultCallback callback = {}) override;

    void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
    void ShowBanner(const std::string& placementId) override;
    void HideBanner(bool destroy = false) override;

    void OnAdvanceAsync() override;

    // What the simulator has seen, for tests.
    int loadRequests(AdKind kind) const;
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

private:
    enum class State { Loading = 0, Ready = 1, NoFill = 2, Showing = 3 };
    struct Placement {
        AdKind kind;
        State state = State::Loading;
        double dueAt = 0;
        bool fills = false;
    };

    void StartLoad(Placement& p, double delay);
    void EndShow(const std::string& placementId, AdEnd how, const ResultCallback& callback);

    AdsSimConfig config_;
    AdsOverlay& overlay_;
    std::map<AdKind, FillDecider> fill_;
    std::map<std::string, Placement> placements_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    bool bannerShown_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

Vec2 AnchorOf(BannerPosition position);

}  // namespace engine
