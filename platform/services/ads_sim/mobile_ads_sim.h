#pragma once
// The mobile ads network's face of the desktop simulator: each ad object it makes is a row of
// the simulator's table (ads_simulator.h) and forwards to it.
#include <array>
#include <memory>
#include <string>

#include "platform/services/ads_sim/ads_simulator.h"
#include "platform/services/mobile_ads.h"

namespace engine {

class MobileAdsSimulator : public MobileAdsNetwork {
public:
    explicit MobileAdsSimulator(AdsSimulator& sim) : sim_(sim) {}

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // What the simulator has seen, for tests and the log.
    int loadRequests(AdKind kind) const { return sim_.loadRequests(AdNetwork::Mobile, kind); }
    int created(AdKind kind) const { return created_[static_cast<size_t>(kind)]; }

private:
    template <class Handle>
    std::shared_ptr<Handle> Make(AdKind kind, const std::string& adUnitId, Vec2 anchor = {});

    AdsSimulator& sim_;
    std::array<int, 4> created_{};
};

}  // namespace engine
