/*
 * Makes the mobile network's ads as thin handles over rows of the simulator's table. A Create call
 * goes through Make, which adds a row, ties it to a new handle and returns the handle; every later
 * call on the handle looks up the current simulator and passes the row id on. Load state and
 * pictures live in the simulator, so a handle keeps nothing but its id. Dropping the last shared
 * pointer to a handle removes its row.
 */
#include "platform/services/ads_sim/mobile_ads_sim.h"

#include "platform/core/log.h"

namespace engine {

namespace {

// An ad object: its row in the simulator's table, which the simulator may outlive it by.
template <class Interface>
class SimAd : public Interface {
public:
    // Asking Current() on each call, instead of keeping a pointer, lets the game hold an ad past
    // the simulator's end: calls then do nothing and Loaded() and Present() give false.
    explicit SimAd(long long row) : row_(row) {}
    ~SimAd() override {
        if (AdsSimulator* sim = AdsSimulator::Current()) sim->RemoveRow(row_);
    }
    void LoadAd(const AdRequest&) override {
        if (AdsSimulator* sim = AdsSimulator::Current()) sim->Load(row_);
    }
    void Destroy() override {
        if (AdsSimulator* sim = AdsSimulator::Current()) sim->Destroy(row_);
    }

protected:
    bool Loaded() const {
        AdsSimulator* sim = AdsSimulator::Current();
        return sim && sim->IsLoaded(row_);
    }
    bool Present() {
        AdsSimulator* sim = AdsSimulator::Current();
        return sim && sim->Present(row_);
    }
    void SetVisible(bool visible) {
        if (AdsSimulator* sim = AdsSimulator::Current()) sim->SetBannerVisible(row_, visible);
    }

    long long row_;
};

class SimBannerView final : public SimAd<BannerView> {
public:
    using SimAd::SimAd;
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
};

class SimInterstitialAd final : public SimAd<InterstitialAd> {
public:
    using SimAd::SimAd;
    bool IsLoaded() const override { return Loaded(); }
    void Show() override {
        if (!Loaded()) {
            LogWarning("ads: the interstitial is not loaded and is not shown");
            return;
        }
        Present();
    }
};

class SimRewardedAd final : public SimAd<RewardedAd> {
public:
    using SimAd::SimAd;
    bool IsLoaded() const override { return Loaded(); }
    void Show() override {
        if (!Loaded()) {
            // Two refusals are told apart by order: not loaded is ruled out first, so a false from
            // Present() is put down to another ad being up.
            OnAdFailedToShow.Invoke(AdError{"The ad is not ready to be shown."});
        } else if (!Present()) {
            OnAdFailedToShow.Invoke(AdError{"Another ad is showing."});
        }
    }
};

// The screen anchor of each banner position, in the order of AdPosition.
constexpr std::array<Vec2, 7> kAnchors{
    {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};

Vec2 AnchorOf(AdPosition position) {
    // A negative position becomes a huge size_t, so the one upper bound check covers both ends and
    // gives entry 0, {0.5, 1}.
    const auto i = static_cast<size_t>(position);
    return i < kAnchors.size() ? kAnchors[i] : kAnchors[0];
}

}  // namespace

template <class Handle>
std::shared_ptr<Handle> MobileAdsSimulator::Make(AdKind kind, const std::string& adUnitId,
                                                 Vec2 anchor) {
    // created_ has four slots, so the kind's value must stay below 4.
    created_[static_cast<size_t>(kind)]++;
    AdRow& row = sim_.AddRow(AdNetwork::Mobile, kind, adUnitId);
    row.visible = true;  // a loaded banner shows unless hidden
    row.anchor = anchor;
    // The row gets only a weak pointer, set once the handle exists; a shared one would keep the
    // handle alive and its destructor would never remove the row.
    auto ad = std::make_shared<Handle>(row.id);
    row.ad = ad;
    return ad;
}

std::shared_ptr<BannerView> MobileAdsSimulator::CreateBannerView(const std::string& adUnitId,
                                                                 AdSize, AdPosition position) {
    return Make<SimBannerView>(AdKind::Banner, adUnitId, AnchorOf(position));
}

std::shared_ptr<InterstitialAd> MobileAdsSimulator::CreateInterstitialAd(
    const std::string& adUnitId) {
    return Make<SimInterstitialAd>(AdKind::Interstitial, adUnitId);
}

std::shared_ptr<RewardedAd> MobileAdsSimulator::CreateRewardedAd(const std::string& adUnitId) {
    return Make<SimRewardedAd>(AdKind::Rewarded, adUnitId);
}

}  // namespace engine
