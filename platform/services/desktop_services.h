#pragma once
// The outside services of a desktop run, added to an App in one go: analytics, device,
// vibrator, share, gallery and the two ad networks' simulators over one ads overlay.
#include <filesystem>

#include "platform/services/ads_sim/ads_sim_config.h"

namespace engine {

class App;

struct DesktopServiceOptions {
    std::filesystem::path dataFolder;      // analytics.jsonl, shares.jsonl, urls.jsonl
    std::filesystem::path picturesFolder;  // gallery albums
    bool headless = false;                 // addresses are recorded, not opened
    bool galleryPermissionGranted = true;
    AdsSimConfig ads;
};

void AddDesktopServices(App& app, const DesktopServiceOptions& options);

// The ads settings of a run: `adsFile` when given, else `ads.json` in the resource folder.
AdsSimConfig LoadRunAdsConfig(const std::filesystem::path& resourceFolder,
                              const std::filesystem::path& adsFile);

}  // namespace engine
