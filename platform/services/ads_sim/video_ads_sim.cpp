#include "platform/services/ads_sim/video_ads_sim.h"

#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* kBannerPlacement = "banner";

// Streams apart from the mobile network's, so the two never echo each other.
std::uint64_t VideoSeed(std::uint64_t seed, AdKind kind) {
    return (seed ^ 0x5851f42d4c957f2dULL) * 0x100000001b3ULL + static_cast<std::uint64_t>(kind);
}
}  // namespace

VideoAdsSimulator::VideoAdsSimulator(const AdsSimConfig& config, AdsOverlay& overlay)
    : config_(config), overlay_(overlay) {
    for (AdKind kind : {AdKind::Banner, AdKind::Rewarded, AdKind::Video}) {
        fill_.emplace(kind, FillDecider(config.Kind(kind).fill, VideoSeed(config.seed, kind)));
    }
}

void VideoAdsSimulator::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    if (gameId.empty()) {
        LogWarning("ads: the video network needs a game id");
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    placements_["rewardedVideo"] = Placement{AdKind::Rewarded};
    placements_["video"] = Placement{AdKind::Video};
    placements_[kBannerPlacement] = Placement{AdKind::Banner};
    for (auto& [name, p] : placements_) StartLoad(p, config_.Kind(p.kind).loadSeconds);
}

void VideoAdsSimulator::StartLoad(Placement& p, double delay) {
    p.state = State::Loading;
    p.fills = fill_.at(p.kind).NextRequestFills();
    p.dueAt = App::Current().time().unscaledTime + delay;
}

int VideoAdsSimulator::loadRequests(AdKind kind) const {
    auto it = fill_.find(kind);
    return it == fill_.end() ? 0 : it->second.requests();
}

void VideoAdsSimulator::OnAdvanceAsync() {
    if (!initialized_) return;
    const double now = App::Current().time().unscaledTime;
    for (auto& [name, p] : placements_) {
        if (p.state == State::Loading && p.dueAt <= now + kAdsClockSlack) {
            p.state = p.fills ? State::Ready : State::NoFill;
            p.dueAt = now + config_.retrySeconds;
        } else if (p.state == State::NoFill && config_.retrySeconds > 0 &&
                   p.dueAt <= now + kAdsClockSlack) {
            StartLoad(p, config_.Kind(p.kind).loadSeconds);
        }
    }
}

bool VideoAdsSimulator::IsReady(const std::string& placementId) const {
    if (!initialized_) return false;
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.state == State::Ready;
}

void VideoAdsSimulator::Show(const std::string& placementId, ResultCallback callback) {
    auto it = placements_.find(placementId);
    if (!initialized_ || it == placements_.end() || it->second.state != State::Ready ||
        it->second.kind == AdKind::Banner) {
        LogWarning("ads: video placement '" + placementId + "' is not ready");
        if (callback) callback(ShowResult::Failed);
        return;
    }
    const AdKindConfig& kind = config_.Kind(it->second.kind);
    FullScreenAd ad;
    ad.name = "ad_video";
    ad.title = it->second.kind == AdKind::Rewarded ? "Test video: rewarded" : "Test video";
    // A video with no length would never end by itself: give it one second.
    ad.lengthSeconds = kind.showSeconds > 0 ? kind.showSeconds : 1;
    ad.skipAfterSeconds = kind.skipAfterSeconds;
    ad.endsWithCountdown = true;
    ad.rewarded = it->second.kind == AdKind::Rewarded;
    std::weak_ptr<bool> alive = alive_;
    ad.onEnd = [this, alive, placementId, callback](AdEnd how) {
        if (!alive.expired()) EndShow(placementId, how, callback);
    };
    if (!overlay_.ShowFullScreen(std::move(ad))) {
        if (callback) callback(ShowResult::Failed);
        return;
    }
    it->second.state = State::Showing;
}

void VideoAdsSimulator::EndShow(const std::string& placementId, AdEnd how,
                                const ResultCallback& callback) {
    auto it = placements_.find(placementId);
    if (it != placements_.end()) StartLoad(it->second, config_.Kind(it->second.kind).loadSeconds);
    if (!callback) return;
    switch (how) {
        case AdEnd::Completed:
            callback(ShowResult::Finished);
            break;
        case AdEnd::Skipped:
        case AdEnd::Closed:
            callback(ShowResult::Skipped);
            break;
        case AdEnd::Dismissed:
            callback(ShowResult::Failed);
            break;
    }
}

Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return {0, 1};
        case BannerPosition::TopCenter:
            return {0.5f, 1};
        case BannerPosition::TopRight:
            return {1, 1};
        case BannerPosition::BottomLeft:
            return {0, 0};
        case BannerPosition::BottomCenter:
            return {0.5f, 0};
        case BannerPosition::BottomRight:
            return {1, 0};
        case BannerPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0};
}

void VideoAdsSimulator::ShowBanner(const std::string& placementId) {
    if (!IsReady(placementId) || placements_.at(placementId).kind != AdKind::Banner) {
        LogWarning("ads: banner placement '" + placementId + "' is not ready");
        return;
    }
    bannerShown_ = true;
    overlay_.ShowBanner(BannerSlot::Video, AnchorOf(bannerPosition_), "Test video ad: banner");
}

void VideoAdsSimulator::HideBanner(bool destroy) {
    if (bannerShown_) overlay_.HideBanner(BannerSlot::Video);
    bannerShown_ = false;
    if (destroy && initialized_) {
        Placement& p = placements_.at(kBannerPlacement);
        StartLoad(p, config_.Kind(p.kind).loadSeconds);
    }
}

}  // namespace engine
