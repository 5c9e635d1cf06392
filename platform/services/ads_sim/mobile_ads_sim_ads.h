#pragma once
// The simulated mobile network's ad objects. Each load gets a generation number, so a load
// that a newer one replaced finishes silently.
#include <memory>
#include <string>

#include "platform/services/mobile_ads.h"
#include "platform/services/ads_sim/mobile_ads_sim.h"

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
    // Settles the current load as loaded or failed; false for a load a newer one replaced.
    bool SettleLoad(long long generation, bool filled);
    // Tells the ad's listeners how its load went.
    static void ReportLoad(Ad& ad, bool filled);

    std::weak_ptr<MobileAdsSimulator*> sim_;
    std::string adUnitId_;
    SimAdState state_ = SimAdState::Idle;
    long long generation_ = 0;
};

// What the two full-screen ads (interstitial, rewarded) share: a load that ends loaded or
// failed, the picture they put over the game, and taking it down when they are destroyed.
class SimFullScreenAdBase : public SimAdBase {
protected:
    using SimAdBase::SimAdBase;
    ~SimFullScreenAdBase() { TakeDown(); }

    // A showing ad is spent: the game makes a new one rather than reloading it.
    void BeginFullScreenLoad(AdKind kind, std::weak_ptr<SimLoadTarget> self) {
        if (!showing_) BeginLoad(kind, std::move(self));
    }
    void FinishFullScreenLoad(Ad& ad, long long generation, bool filled) {
        if (SettleLoad(generation, filled)) ReportLoad(ad, filled);
    }
    // Puts `picture` over the game for `self` and raises its opening; false when the overlay
    // refused it (another ad is showing) or the simulator is gone.
    template <class Self>
    bool Present(Self& self, FullScreenAd picture) {
        MobileAdsSimulator* s = sim();
        if (!s) return false;
        std::weak_ptr<Self> weak = self.weak_from_this();
        picture.onEnd = [weak](AdEnd how) {
            std::shared_ptr<Self> ad = weak.lock();
            if (!ad) return;
            static_cast<SimFullScreenAdBase&>(*ad).showing_ = false;
            if (how != AdEnd::Dismissed) ad->OnAdClosed.Invoke();
        };
        if (!s->overlay().ShowFullScreen(std::move(picture))) return false;
        state_ = SimAdState::Shown;
        showing_ = true;
        self.OnAdOpening.Invoke();
        return true;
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

// A simulated interstitial or rewarded ad; only their showing differs.
template <class Interface, AdKind Kind>
class SimFullScreenAd : public Interface,
                        public SimLoadTarget,
                        public SimFullScreenAdBase,
                        public std::enable_shared_from_this<SimFullScreenAd<Interface, Kind>> {
public:
    SimFullScreenAd(MobileAdsSimulator& sim, std::string adUnitId)
        : SimFullScreenAdBase(sim, std::move(adUnitId)) {}

    void LoadAd(const AdRequest&) override { BeginFullScreenLoad(Kind, this->weak_from_this()); }
    bool IsLoaded() const override { return state_ == SimAdState::Loaded; }
    void Show() override;
    void Destroy() override { DestroyFullScreen(); }
    void FinishLoad(long long generation, bool filled) override {
        FinishFullScreenLoad(*this, generation, filled);
    }
};

using SimInterstitialAd = SimFullScreenAd<InterstitialAd, AdKind::Interstitial>;
using SimRewardedAd = SimFullScreenAd<RewardedAd, AdKind::Rewarded>;
template <>
void SimInterstitialAd::Show();
template <>
void SimRewardedAd::Show();

}  // namespace engine
