// The desktop ads simulator's settings, `ads.json`: every kind fills, loads in well under the
// interstitial's one-second wait, and shows long enough to see (a rewarded ad's reward after
// five seconds, a video's skip button after two). Runs that want other answers pass --ads FILE.
#include <nlohmann/json.hpp>

#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

nlohmann::ordered_json kind(double loadSeconds, double showSeconds, double closeAfter,
                            double skipAfter) {
    nlohmann::ordered_json k;
    k["fill"] = "always";
    k["load_seconds"] = loadSeconds;
    k["show_seconds"] = showSeconds;
    k["close_after_seconds"] = closeAfter;
    k["skip_after_seconds"] = skipAfter;
    return k;
}

void emitAds(Emitter& out) {
    nlohmann::ordered_json ads;
    ads["seed"] = 1;
    ads["retry_seconds"] = 10;
    ads["banner"] = kind(0.3, 0, -1, -1);
    ads["interstitial"] = kind(0.5, 0, 1, -1);
    ads["rewarded"] = kind(0.5, 5, 0, -1);
    ads["video"] = kind(0.5, 5, -1, 2);
    ads["reward_type"] = "coin";
    ads["reward_amount"] = 1;
    ads["banner_width"] = 640;
    ads["banner_height"] = 100;
    out.jsonText("ads", ads);
}

}  // namespace

ASSETGEN_FAMILY("ads", emitAds);

}  // namespace assetgen
