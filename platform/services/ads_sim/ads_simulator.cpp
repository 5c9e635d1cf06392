#include "platform/services/ads_sim/ads_simulator.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/core/app.h"

namespace engine {

namespace {

constexpr std::array<AdKind, 4> kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded,
                                       AdKind::Video};

// Each network and kind draws from its own stream, so one kind's requests never shift another's
// answers and the two networks never echo each other.
std::uint64_t SeedOf(std::uint64_t seed, AdNetwork network, AdKind kind) {
    const auto k = static_cast<std::uint64_t>(kind);
    if (network == AdNetwork::Mobile) return seed * 0x100000001b3ULL + k + 1;
    return (seed ^ 0x5851f42d4c957f2dULL) * 0x100000001b3ULL + k;
}

// Unique in the process, so an ad object that outlived its App never reaches another's row.
long long g_lastRowId = 0;

size_t FillIndex(AdNetwork network, AdKind kind) {
    return static_cast<size_t>(network) * kKinds.size() + static_cast<size_t>(kind);
}

double Now() {
    return App::Current().time().unscaledTime;
}

bool IsDue(double at, double now) {
    return at <= now + kAdsClockSlack;
}

}  // namespace

AdsSimulator::AdsSimulator(const AdsSimConfig& config, AdsOverlay& overlay)
    : config_(config), overlay_(overlay) {
    for (AdNetwork network : {AdNetwork::Mobile, AdNetwork::Video}) {
        for (AdKind kind : kKinds) {
            fill_.emplace_back(config.Kind(kind).fill, SeedOf(config.seed, network, kind));
        }
    }
}

AdsSimulator* AdsSimulator::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<AdsSimulator>() : nullptr;
}

AdRow& AdsSimulator::AddRow(AdNetwork network, AdKind kind, std::string unit) {
    const long long id = ++g_lastRowId;
    AdRow& row = rows_[id];
    row.id = id;
    row.network = network;
    row.kind = kind;
    row.unit = std::move(unit);
    return row;
}

void AdsSimulator::RemoveRow(long long id) {
    Destroy(id);
    rows_.erase(id);
}

AdRow* AdsSimulator::Find(long long id) {
    return const_cast<AdRow*>(std::as_const(*this).Find(id));
}

const AdRow* AdsSimulator::Find(long long id) const {
    auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : &it->second;
}

const AdRow* AdsSimulator::Placement(const std::string& name) const {
    for (const auto& [id, row] : rows_) {
        if (row.network == AdNetwork::Video && row.unit == name) return &row;
    }
    return nullptr;
}

int AdsSimulator::loadRequests(AdNetwork network, AdKind kind) const {
    return fill_[FillIndex(network, kind)].requests();
}

// Loads ----------------------------------------------------------------------------------

void AdsSimulator::Load(long long id) {
    AdRow* row = Find(id);
    // A showing ad is spent: the game makes a new one rather than reloading it.
    if (!row || row->state == AdState::Destroyed || row->state == AdState::Showing) return;
    StartLoad(*row);
}

void AdsSimulator::StartLoad(AdRow& row) {
    row.state = AdState::Loading;
    row.load = ++loads_;
    row.fills = fill_[FillIndex(row.network, row.kind)].NextRequestFills();
    row.dueAt = Now() + config_.Kind(row.kind).loadSeconds;
}

bool AdsSimulator::IsLoaded(long long id) const {
    const AdRow* row = Find(id);
    return row && row->state == AdState::Loaded;
}

std::optional<double> AdsSimulator::SecondsUntilNeeded() const {
    std::optional<double> soonest;
    const double now = Now();
    for (const auto& [id, row] : rows_) {
        const bool retries = row.network == AdNetwork::Video && row.state == AdState::NoFill &&
                             config_.retrySeconds > 0;
        if (row.state != AdState::Loading && !retries) continue;
        const double in = row.dueAt - now;
        soonest = soonest ? std::min(*soonest, in) : in;
    }
    return soonest;
}

void AdsSimulator::OnAdvanceAsync() {
    const double now = Now();
    // What is due is settled one row at a time, the mobile network's loads first and each
    // network's in the order they were asked. Listeners may drop ads or start new loads, so
    // each row is looked up again and a load that a newer one replaced is passed over.
    std::vector<std::tuple<AdNetwork, long long, long long>> due;  // network, load, row
    for (const auto& [id, row] : rows_) {
        const bool retries = row.network == AdNetwork::Video && row.state == AdState::NoFill &&
                             config_.retrySeconds > 0;
        if ((row.state == AdState::Loading || retries) && IsDue(row.dueAt, now)) {
            due.emplace_back(row.network, row.load, id);
        }
    }
    std::sort(due.begin(), due.end());
    for (const auto& [network, load, id] : due) {
        AdRow* row = Find(id);
        if (!row || row->load != load) continue;
        if (row->state == AdState::NoFill) {
            StartLoad(*row);  // the video network asks again
        } else if (row->state == AdState::Loading) {
            row->state = row->fills ? AdState::Loaded : AdState::NoFill;
            row->dueAt = now + config_.retrySeconds;
            if (row->network == AdNetwork::Mobile) FinishLoad(id);
        }
    }
}

void AdsSimulator::FinishLoad(long long id) {
    AdRow& row = *Find(id);
    // The banner is on screen before its listeners hear of it.
    if (row.kind == AdKind::Banner) ApplyBanner(row);
    // Held while its events run, so a listener may drop the ad it hears.
    std::shared_ptr<Ad> ad = row.ad.lock();
    if (!ad) return;
    if (row.state == AdState::Loaded) {
        ad->OnAdLoaded.Invoke();
    } else {
        ad->OnAdFailedToLoad.Invoke(AdError{"No fill."});
    }
}

// Banners --------------------------------------------------------------------------------

void AdsSimulator::SetBannerVisible(long long id, bool visible) {
    AdRow* row = Find(id);
    if (!row || row->state == AdState::Destroyed) return;
    row->visible = visible;
    ApplyBanner(*row);
}

void AdsSimulator::SetBannerAnchor(long long id, Vec2 anchor) {
    if (AdRow* row = Find(id)) row->anchor = anchor;
}

void AdsSimulator::ApplyBanner(const AdRow& row) {
    const auto slot = static_cast<BannerSlot>(row.network);
    long long& owner = bannerOwner_[static_cast<size_t>(row.network)];
    if (row.state == AdState::Loaded && row.visible) {
        // The slot belongs to the banner that showed last.
        owner = row.id;
        overlay_.ShowBanner(
            slot, row.anchor,
            row.network == AdNetwork::Mobile ? "Test ad: banner" : "Test video ad: banner");
    } else if (owner == row.id) {
        // A banner that lost the slot to a newer one must not hide the newer one.
        owner = 0;
        overlay_.HideBanner(slot);
    }
}

// Full-screen ads ------------------------------------------------------------------------

FullScreenAd AdsSimulator::PictureOf(const AdRow& row) const {
    const AdKindConfig& kind = config_.Kind(row.kind);
    const bool rewarded = row.kind == AdKind::Rewarded;
    FullScreenAd ad;
    ad.lengthSeconds = kind.showSeconds;
    ad.rewarded = rewarded;
    if (row.network == AdNetwork::Mobile) {
        ad.name = rewarded ? "ad_rewarded" : "ad_interstitial";
        ad.title = rewarded ? "Test ad: rewarded" : "Test ad: interstitial";
        // A mobile ad can always be closed; closing a rewarded one early gives up the reward.
        ad.closeAfterSeconds = std::max(0.0, kind.closeAfterSeconds);
    } else {
        ad.name = "ad_video";
        ad.title = rewarded ? "Test video: rewarded" : "Test video";
        // A video with no length would never end by itself: give it one second.
        if (ad.lengthSeconds <= 0) ad.lengthSeconds = 1;
        ad.skipAfterSeconds = kind.skipAfterSeconds;
        ad.endsWithCountdown = true;
    }
    return ad;
}

bool AdsSimulator::Present(long long id, VideoAdsNetwork::ResultCallback onResult) {
    AdRow* row = Find(id);
    if (!row || row->state != AdState::Loaded || row->kind == AdKind::Banner) return false;
    FullScreenAd picture = PictureOf(*row);
    // The overlay may outlast the simulator: its callbacks look the simulator up.
    if (row->network == AdNetwork::Mobile && row->kind == AdKind::Rewarded) {
        picture.onCountdownEnd = [id] {
            if (AdsSimulator* sim = Current()) sim->EarnReward(id);
        };
    }
    picture.onEnd = [id](AdEnd how) {
        if (AdsSimulator* sim = Current()) sim->EndShow(id, how);
    };
    if (!overlay_.ShowFullScreen(std::move(picture))) return false;
    row->state = AdState::Showing;
    row->onResult = std::move(onResult);
    if (std::shared_ptr<Ad> ad = row->ad.lock()) ad->OnAdOpening.Invoke();
    return true;
}

void AdsSimulator::EarnReward(long long id) {
    AdRow* row = Find(id);
    std::shared_ptr<Ad> ad = row ? row->ad.lock() : nullptr;
    // Only a mobile rewarded row asks, and its ad object is a rewarded ad.
    if (ad) {
        static_cast<RewardedAd&>(*ad).OnUserEarnedReward.Invoke(
            Reward{config_.rewardType, config_.rewardAmount});
    }
}

void AdsSimulator::EndShow(long long id, AdEnd how) {
    AdRow* row = Find(id);
    if (!row) return;
    if (row->network == AdNetwork::Mobile) {
        if (row->state == AdState::Showing) row->state = AdState::Spent;
        std::shared_ptr<Ad> ad = row->ad.lock();
        if (ad && how != AdEnd::Dismissed) ad->OnAdClosed.Invoke();
        return;
    }
    // A shown video placement loads the next one.
    VideoAdsNetwork::ResultCallback onResult = std::move(row->onResult);
    StartLoad(*row);
    if (!onResult) return;
    // Closed early counts as skipped; taken down without a tap, it did not show.
    onResult(how == AdEnd::Completed   ? ShowResult::Finished
             : how == AdEnd::Dismissed ? ShowResult::Failed
                                       : ShowResult::Skipped);
}

void AdsSimulator::Destroy(long long id) {
    AdRow* row = Find(id);
    if (!row || row->state == AdState::Destroyed) return;
    const bool showing = row->state == AdState::Showing;
    row->state = AdState::Destroyed;
    if (row->kind == AdKind::Banner) {
        ApplyBanner(*row);
    } else if (showing) {
        overlay_.DismissFullScreen();
    }
}

}  // namespace engine
