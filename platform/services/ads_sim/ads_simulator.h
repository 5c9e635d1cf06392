#pragma once
// The desktop stand-in behind both ad networks: one table with a row per ad (a mobile ad object,
// or a video placement) that says what it is, how far its load got, when it is due on the
// engine's clock and whom to tell. Loads fill or not by the configured rule, decided when they
// are asked, and finish in the frame's async step, so a routine polling an ad sees it in the
// same frame; full-screen ads and banners show on the ads overlay.
//
// The network faces (mobile_ads_sim.h, video_ads_sim.h) and the mobile ad objects are thin:
// they keep a row id and forward here. Rows are found by id every time, because any event may
// drop an ad or make a new one; an id is never used twice in a run, so a stale one finds nothing.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_demand.h"
#include "platform/core/service.h"
#include "platform/core/math.h"
#include "platform/services/ads_sim/ads_fill.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/services/ads_sim/ads_sim_config.h"
#include "platform/services/mobile_ads.h"
#include "platform/services/video_ads.h"

namespace engine {

// Which network an ad belongs to; each has its own fill streams and banner slot.
enum class AdNetwork { Mobile = 0, Video = 1 };

enum class AdState {
    Idle = 0,       // made, never loaded
    Loading = 1,    // its load ends at `dueAt`
    Loaded = 2,     // ready to show
    NoFill = 3,     // the load found no ad (a video placement asks again at `dueAt`)
    Showing = 4,    // on the overlay
    Spent = 5,      // a mobile full-screen ad that has been shown
    Destroyed = 6,  // a mobile ad taken off for good
};

struct AdRow {
    long long id = 0;
    AdNetwork network = AdNetwork::Mobile;
    AdKind kind = AdKind::Banner;
    std::string unit;  // the mobile ad unit id, or the video placement's name
    AdState state = AdState::Idle;
    long long load = 0;    // the current load's number: a newer load replaces an older one
    double dueAt = 0;      // engine clock (unscaled seconds)
    bool fills = false;    // the current load's answer
    bool visible = false;  // a banner the game wants on screen
    Vec2 anchor{0.5f, 1};  // where that banner sits
    std::weak_ptr<Ad> ad;  // a mobile row's ad object, whose events it raises
    VideoAdsNetwork::ResultCallback onResult;  // a showing video's listener
};

class AdsSimulator : public Service, public FrameDemand {
public:
    AdsSimulator(const AdsSimConfig& config, AdsOverlay& overlay);
    // The current App's simulator; null when it has none (or it is gone).
    static AdsSimulator* Current();

    AdRow& AddRow(AdNetwork network, AdKind kind, std::string unit);
    // The ad object is gone: its row goes, and its banner or full-screen picture with it.
    void RemoveRow(long long id);
    const AdRow* Placement(const std::string& name) const;

    // Asks the kind's fill rule now; the answer comes after the kind's load time. Destroyed and
    // showing ads do not load.
    void Load(long long id);
    bool IsLoaded(long long id) const;
    // Shows a loaded ad on the overlay; false when it is not loaded or another ad is up.
    bool Present(long long id, VideoAdsNetwork::ResultCallback onResult = {});
    // Shows or hides a banner; a loaded one that the game wants is on screen.
    void SetBannerVisible(long long id, bool visible);
    // Where the banner sits from its next showing on.
    void SetBannerAnchor(long long id, Vec2 anchor);
    void Destroy(long long id);

    int loadRequests(AdNetwork network, AdKind kind) const;

    void OnAdvanceAsync() override;
    // The next load that ends (or video placement that asks again), for the idle loop.
    std::optional<double> SecondsUntilNeeded() const override;

private:
    AdRow* Find(long long id);
    const AdRow* Find(long long id) const;
    void StartLoad(AdRow& row);
    void FinishLoad(long long id);
    void ApplyBanner(const AdRow& row);
    FullScreenAd PictureOf(const AdRow& row) const;
    void EarnReward(long long id);
    void EndShow(long long id, AdEnd how);

    AdsSimConfig config_;
    AdsOverlay& overlay_;
    std::vector<FillDecider> fill_;  // by network, then kind
    std::map<long long, AdRow> rows_;
    long long loads_ = 0;
    std::array<long long, 2> bannerOwner_{};  // by network: the row whose banner is up
};

}  // namespace engine
