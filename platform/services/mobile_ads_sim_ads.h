#pragma once
// The simulated mobile network's ad objects. Each load gets a generation number, so a load
// that a newer one replaced finishes silently.
#include <memory>
#include <string>

#include "platform/services/mobile_ads.h"
#include "platform/services/mobile_ads_sim.h"

namespace engine {

// What a load that did not fill reports.
inline const AdError kNoFill{"No fill."};

enum class SimAdState { Idle = 0, Loading = 1, Loaded = 2, Failed = 3, Shown = 4, Destroyed = 5 };

// What every simulated ad keeps: its simulator (which may go first) and its load state.
class SimAdBase {
protected:
    explicit SimAdBase(MobileAdsSimulator& sim, std::string adUnitId)
        : sim_(sim.aliveToken()), adUnitId_(std::move(adUnitId)) {}
    MobileAdsSimulator* sim() const {
        auto p = sim_.lock();
        return p ? *p : nullptr;
    }
    // Starts a load unless destroyed; false without a simulator.
    bool BeginLoad(AdKind kind, std::weak_ptr<SimLoadTarget> self);
    bool IsCurrentLoad(long long generation) const {
        return state_ == SimAdState::Loading && generation == generation_;
    }

    std::weak_ptr<MobileAdsSimulator*> sim_;
    std::string adUnitId_;
    SimAdState state_ = SimAdState::Idle;
    long long generation_ = 0;
};

// What the two full-screen ads (interstitial, rewarded) share: a load that ends loaded or
// failed, and a showing picture to take down when they are destroyed.
class SimFullScreenAdBase : public SimAdBase {
protected:
    using SimAdBase::SimAdBase;
    ~SimFullScreenAdBase() { TakeDown(); }

    template <class Ad>
    void FinishFullScreenLoad(Ad& ad, long long generation, bool filled) {
        if (!IsCurrentLoad(generation)) return;
        state_ = filled ? SimAdState::Loaded : SimAdState::Failed;
        if (filled) {
            ad.OnAdLoaded.Invoke();
        } else {
            ad.OnAdFailedToLoad.Invoke(kNoFill);
        }
    }
    void DestroyFullScreen() {
        if (state_ == SimAdState::Destroyed) return;
        state_ = SimAdState::Destroyed;
        TakeDown();
    }
    // Removes the picture while it shows.
    void TakeDown() {
        MobileAdsSimulator* s = sim();
        if (s && showing_) {
            showing_ = false;
            s->overlay().DismissFullScreen();
        }
    }

    bool showing_ = false;
};

class SimBannerView : public BannerView,
                      public SimLoadTarget,
                      public SimAdBase,
                      public std::enable_shared_from_this<SimBannerView> {
public:
    SimBannerView(MobileAdsSimulator& sim, std::string adUnitId, AdSize size, AdPosition position)
        : SimAdBase(sim, std::move(adUnitId)), size_(size), position_(position) {}
    ~SimBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void FinishLoad(long long generation, bool filled) override;

private:
    void Apply();
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;  // a loaded banner shows unless hidden
};

class SimInterstitialAd : public InterstitialAd,
                          public SimLoadTarget,
                          public SimFullScreenAdBase,
                          public std::enable_shared_from_this<SimInterstitialAd> {
public:
    SimInterstitialAd(MobileAdsSimulator& sim, std::string adUnitId)
        : SimFullScreenAdBase(sim, std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return state_ == SimAdState::Loaded; }
    void Show() override;
    void Destroy() override { DestroyFullScreen(); }
    void FinishLoad(long long generation, bool filled) override {
        FinishFullScreenLoad(*this, generation, filled);
    }
};

class SimRewardedAd : public RewardedAd,
                      public SimLoadTarget,
                      public SimFullScreenAdBase,
                      public std::enable_shared_from_this<SimRewardedAd> {
public:
    SimRewardedAd(MobileAdsSimulator& sim, std::string adUnitId)
        : SimFullScreenAdBase(sim, std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return state_ == SimAdState::Loaded; }
    void Show() override;
    void Destroy() override { DestroyFullScreen(); }
    void FinishLoad(long long generation, bool filled) override {
        FinishFullScreenLoad(*this, generation, filled);
    }
};

}  // namespace engine
