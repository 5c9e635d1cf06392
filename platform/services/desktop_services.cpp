/*
 * Builds the set of services for a desktop run and registers them with the App, which takes
 * ownership. The record files all go under the data folder, and both ad networks share one
 * simulator and one overlay.
 */
#include "platform/services/desktop_services.h"

#include <memory>

#include "platform/core/app.h"
#include "platform/services/ads_sim/ads_overlay.h"
#include "platform/services/ads_sim/ads_simulator.h"
#include "platform/services/ads_sim/mobile_ads_sim.h"
#include "platform/services/ads_sim/video_ads_sim.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/services/gallery.h"
#include "platform/services/share.h"
#include "platform/services/vibrator.h"

namespace engine {

void AddDesktopServices(App& app, const DesktopServiceOptions& options) {
    app.Add(std::make_unique<Analytics>(options.dataFolder / "analytics.jsonl"));
    app.Add(std::make_unique<Device>(options.dataFolder / "urls.jsonl", options.headless));
    app.Add(std::make_unique<Vibrator>());
    app.Add(std::make_unique<Share>(options.dataFolder / "shares.jsonl"));
    app.Add(std::make_unique<Gallery>(options.picturesFolder, options.galleryPermissionGranted));
    // The overlay is added before the simulator, which keeps a reference to it.
    AdsOverlay& overlay = app.Add(
        std::make_unique<AdsOverlay>(Vec2{options.ads.bannerWidth, options.ads.bannerHeight}));
    // The networks after the simulator they forward to, so they go first.
    AdsSimulator& sim = app.Add(std::make_unique<AdsSimulator>(options.ads, overlay));
    // Registered under the interface type, so callers ask for the network without naming the
    // simulator.
    app.Add<MobileAdsNetwork>(std::make_unique<MobileAdsSimulator>(sim));
    app.Add<VideoAdsNetwork>(std::make_unique<VideoAdsSimulator>(sim));
}

AdsSimConfig LoadRunAdsConfig(const std::filesystem::path& resourceFolder,
                              const std::filesystem::path& adsFile) {
    // A given path is used as it is, not joined to the resource folder; an empty one means
    // resourceFolder/ads.json.
    return LoadAdsSimConfig(adsFile.empty() ? resourceFolder / "ads.json" : adsFile);
}

}  // namespace engine
