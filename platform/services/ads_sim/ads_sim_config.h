#pragma once
// How the desktop ads simulator behaves, from `ads.json` in the resources (or `--ads FILE`):
//
//   {"seed": 7, "retry_seconds": 10,
//    "banner":       {"fill": "always", "load_seconds": 0.3},
//    "interstitial": {"fill": {"every": 2}, "load_seconds": 0.5, "close_after_seconds": 1},
//    "rewarded":     {"fill": {"probability": 0.75}, "load_seconds": 0.5, "show_seconds": 5},
//    "video":        {"fill": "never", "show_seconds": 5, "skip_after_seconds": 2}}
//
// Every member is optional. A file that cannot be read or parsed leaves the defaults (every
// kind fills), with an error in the log: a broken file must not take the game down.
#include <filesystem>
#include <string>

namespace engine {

// Frame steps add up with rounding error (thirty steps of 1/60 s fall just short of 0.5 s); a
// time that is due within this much counts as reached, so a 0.5 s load ends on frame 30.
inline constexpr double kAdsClockSlack = 1e-6;

// The kinds of ad the simulator knows; each has its own settings and fill counter.
enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2, Video = 3 };

enum class FillMode { Always = 0, Never = 1, EveryNth = 2, Probability = 3 };

struct FillRule {
    FillMode mode = FillMode::Always;
    int every = 1;           // EveryNth: the n-th, 2n-th... request fills
    double probability = 1;  // Probability: chance that a request fills, from the seed
};

// One kind of ad. Times are seconds on the engine's clock; a negative button time means the
// button never appears.
struct AdKindConfig {
    FillRule fill;
    double loadSeconds = 0.5;
    double showSeconds = 5;        // the countdown; the reward or completion at its end
    double closeAfterSeconds = 0;  // when `ad_close` appears (mobile network)
    double skipAfterSeconds = -1;  // when `ad_skip` appears (video network)
};

struct AdsSimConfig {
    unsigned long long seed = 1;
    // The video network asks again this long after a placement found no ad; 0: never.
    double retrySeconds = 10;
    AdKindConfig banner;
    AdKindConfig interstitial;
    AdKindConfig rewarded;
    AdKindConfig video;
    std::string rewardType = "coin";
    double rewardAmount = 1;
    // Canvas units (1280x720 reference) of a banner strip.
    float bannerWidth = 640;
    float bannerHeight = 100;

    AdsSimConfig();
    const AdKindConfig& Kind(AdKind kind) const;
};

// Parses a configuration; on bad text answers the defaults and sets `error`.
AdsSimConfig ParseAdsSimConfig(const std::string& text, std::string* error = nullptr);
// Reads a file; a missing or bad file logs an error and answers the defaults.
AdsSimConfig LoadAdsSimConfig(const std::filesystem::path& file);

}  // namespace engine
