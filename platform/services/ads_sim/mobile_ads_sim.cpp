#include "platform/services/ads_sim/mobile_ads_sim.h"

#include "platform/services/ads_sim/mobile_ads_sim_ads.h"

namespace engine {

namespace {
// Each kind draws from its own stream, so one kind's requests never shift another's answers.
std::uint64_t KindSeed(std::uint64_t seed, AdKind kind) {
    return seed * 0x100000001b3ULL + static_cast<std::uint64_t>(kind) + 1;
}
}  // namespace

MobileAdsSimulator::MobileAdsSimulator(const AdsSimConfig& config, AdsOverlay& overlay)
    : config_(config),
      overlay_(overlay),
      fill_{FillDecider(config.banner.fill, KindSeed(config.seed, AdKind::Banner)),
            FillDecider(config.interstitial.fill, KindSeed(config.seed, AdKind::Interstitial)),
            FillDecider(config.rewarded.fill, KindSeed(config.seed, AdKind::Rewarded)),
            FillDecider(config.video.fill, KindSeed(config.seed, AdKind::Video))},
      alive_(std::make_shared<MobileAdsSimulator*>(this)) {}

MobileAdsSimulator::~MobileAdsSimulator() = default;

std::shared_ptr<BannerView> MobileAdsSimulator::CreateBannerView(const std::string& adUnitId,
                                                                 AdSize size, AdPosition position) {
    created_[static_cast<size_t>(AdKind::Banner)]++;
    return std::make_shared<SimBannerView>(*this, adUnitId, size, position);
}

std::shared_ptr<InterstitialAd> MobileAdsSimulator::CreateInterstitialAd(
    const std::string& adUnitId) {
    created_[static_cast<size_t>(AdKind::Interstitial)]++;
    return std::make_shared<SimInterstitialAd>(*this, adUnitId);
}

std::shared_ptr<RewardedAd> MobileAdsSimulator::CreateRewardedAd(const std::string& adUnitId) {
    created_[static_cast<size_t>(AdKind::Rewarded)]++;
    return std::make_shared<SimRewardedAd>(*this, adUnitId);
}

void MobileAdsSimulator::RequestLoad(AdKind kind, std::weak_ptr<SimLoadTarget> target,
                                     long long generation) {
    const bool fills = fill_[static_cast<size_t>(kind)].NextRequestFills();
    const double dueAt = App::Current().time().unscaledTime + config_.Kind(kind).loadSeconds;
    pending_.push_back({std::move(target), generation, dueAt, fills});
}

void MobileAdsSimulator::OnAdvanceAsync() {
    if (pending_.empty()) return;
    const double now = App::Current().time().unscaledTime;
    // Finished loads leave the list before anyone hears of them: listeners start new loads.
    std::vector<PendingLoad> due;
    for (size_t i = 0; i < pending_.size();) {
        if (pending_[i].dueAt <= now + kAdsClockSlack) {
            due.push_back(std::move(pending_[i]));
            pending_.erase(pending_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (PendingLoad& load : due) {
        // Held while its events run, so a listener may drop the ad it hears.
        if (std::shared_ptr<SimLoadTarget> target = load.target.lock()) {
            target->FinishLoad(load.generation, load.fills);
        }
    }
}

Vec2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 1};
}

void MobileAdsSimulator::ShowBanner(const void* owner, AdPosition position) {
    bannerOwner_ = owner;
    overlay_.ShowBanner(BannerSlot::Mobile, AnchorOf(position), "Test ad: banner");
}

void MobileAdsSimulator::HideBanner(const void* owner) {
    // A banner that lost the slot to a newer one must not hide the newer one.
    if (owner != bannerOwner_) return;
    bannerOwner_ = nullptr;
    overlay_.HideBanner(BannerSlot::Mobile);
}

}  // namespace engine
