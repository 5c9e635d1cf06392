/*
 * Offers the video network's calls on top of the simulator's table, addressing ads by placement
 * name. Initialize adds one row per placement and starts its load; until then each lookup gives
 * null, so nothing is ready and shows are refused. Videos go through Show and report to a
 * callback, while the banner has its own show and hide calls.
 */
#include "platform/services/ads_sim/video_ads_sim.h"

#include <array>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr const char* kBannerPlacement = "banner";

// The screen anchor of each banner position, in the order of BannerPosition.
constexpr std::array<Vec2, 7> kBannerAnchors{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0}, {0.5f, 0}, {1, 0}, {0.5f, 0.5f}}};

Vec2 AnchorOf(BannerPosition position) {
    const auto i = static_cast<size_t>(position);
    // A position outside the table takes entry 4, {0.5, 0}.
    return i < kBannerAnchors.size() ? kBannerAnchors[i] : kBannerAnchors[4];
}

}  // namespace

void VideoAdsSimulator::Initialize(const std::string& gameId, bool testMode) {
    // Only the first successful call counts, otherwise the placements would get second rows. An
    // empty game id leaves the flag unset, so a later call with an id still works.
    if (initialized_) return;
    if (gameId.empty()) {
        LogWarning("ads: the video network needs a game id");
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    for (auto [name, kind] :
         {std::pair{kBannerPlacement, AdKind::Banner}, std::pair{"rewardedVideo", AdKind::Rewarded},
          std::pair{"video", AdKind::Video}}) {
        sim_.Load(sim_.AddRow(AdNetwork::Video, kind, name).id);
    }
}

const AdRow* VideoAdsSimulator::Placement(const std::string& placementId) const {
    return initialized_ ? sim_.Placement(placementId) : nullptr;
}

bool VideoAdsSimulator::IsReady(const std::string& placementId) const {
    const AdRow* row = Placement(placementId);
    return row && sim_.IsLoaded(row->id);
}

void VideoAdsSimulator::Show(const std::string& placementId, ResultCallback callback) {
    const AdRow* row = Placement(placementId);
    // A banner placement is refused here even when loaded, since it has no end to report. The
    // callback hears Failed before Show returns.
    if (!row || !sim_.IsLoaded(row->id) || row->kind == AdKind::Banner) {
        LogWarning("ads: video placement '" + placementId + "' is not ready");
        if (callback) callback(ShowResult::Failed);
        return;
    }
    // Another ad is up: the placement stays ready for later.
    if (!sim_.Present(row->id, callback) && callback) callback(ShowResult::Failed);
}

void VideoAdsSimulator::ShowBanner(const std::string& placementId) {
    const AdRow* row = Placement(placementId);
    if (!row || !sim_.IsLoaded(row->id) || row->kind != AdKind::Banner) {
        LogWarning("ads: banner placement '" + placementId + "' is not ready");
        return;
    }
    // The anchor counts from the banner's next showing, so it is set before the banner is made
    // visible. A position changed while the banner is up waits for a later ShowBanner.
    sim_.SetBannerAnchor(row->id, AnchorOf(bannerPosition_));
    sim_.SetBannerVisible(row->id, true);
}

void VideoAdsSimulator::HideBanner(bool destroy) {
    const AdRow* row = Placement(kBannerPlacement);
    if (!row) return;
    // The id is copied because the row pointer should not be relied on once a simulator call has
    // been made.
    const long long id = row->id;
    sim_.SetBannerVisible(id, false);
    if (destroy) sim_.Load(id);  // the placement loads a new one
}

}  // namespace engine
