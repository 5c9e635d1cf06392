#pragma once
// The desktop stand-in for the mobile ads network: ads "load" after the configured seconds on
// the engine's clock, fill or not by the configured rule, and show on the ads overlay. Loads
// finish in the frame's async step, so a routine polling an ad sees it in the same frame.
#include <array>
#include <memory>
#include <vector>

#include "platform/services/ads_sim/ads_fill.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/services/ads_sim/ads_sim_config.h"
#include "platform/services/mobile_ads.h"

namespace engine {

// What a simulated ad object does when its load is over.
class SimLoadTarget {
public:
    virtual ~SimLoadTarget() = default;
    virtual void FinishLoad(long long generation, bool filled) = 0;
};

class MobileAdsSimulator : public MobileAdsNetwork {
public:
    MobileAdsSimulator(const AdsSimConfig& config, AdsOverlay& overlay);
    ~MobileAdsSimulator() override;

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    void OnAdvanceAsync() override;

    // For the ad objects.
    const AdsSimConfig& config() const { return config_; }
    AdsOverlay& overlay() { return overlay_; }
    // Counts the request, decides its fill now and finishes it after the kind's load time.
    void RequestLoad(AdKind kind, std::weak_ptr<SimLoadTarget> target, long long generation);
    // The banner slot belongs to the banner that showed last.
    void ShowBanner(const void* owner, AdPosition position);
    void HideBanner(const void* owner);

    // What the simulator has seen, for tests and the log.
    int loadRequests(AdKind kind) const { return fill_[static_cast<size_t>(kind)].requests(); }
    int created(AdKind kind) const { return created_[static_cast<size_t>(kind)]; }

    // Lets ad objects that outlive the simulator tell that it is gone.
    std::weak_ptr<MobileAdsSimulator*> aliveToken() const { return alive_; }

private:
    struct PendingLoad {
        std::weak_ptr<SimLoadTarget> target;
        long long generation;
        double dueAt;
        bool fills;
    };

    AdsSimConfig config_;
    AdsOverlay& overlay_;
    std::array<FillDecider, 4> fill_;
    std::array<int, 4> created_{};
    std::vector<PendingLoad> pending_;
    const void* bannerOwner_ = nullptr;
    std::shared_ptr<MobileAdsSimulator*> alive_;
};

// The screen anchor of a banner position.
Vec2 AnchorOf(AdPosition position);

}  // namespace engine
