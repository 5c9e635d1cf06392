#pragma once
// The one result every ad callback gets. It is the video network's own type; the mobile
// network's outcomes are mapped onto it.
#include <functional>

#include "platform/services/video_ads.h"

namespace TavoSDK {

using AdShowResult = engine::ShowResult;  // Failed 0, Skipped 1, Finished 2
using AdResultCallback = std::function<void(AdShowResult)>;
// `completed`: the interstitial was put on screen.
using InterstitialCallback = std::function<void(bool)>;

}  // namespace TavoSDK
