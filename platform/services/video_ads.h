#pragma once
// The video ads network client: initialised once with the game's id, it keeps its placements
// loaded by itself ("rewardedVideo", "video", "banner"), shows a placement with a result
// callback, and carries one banner placement.
#include <functional>
#include <string>

#include "platform/core/service.h"

namespace engine {

// How a shown video ended; the network's own result type.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* ShowResultName(ShowResult result);

// Where the network's banner sits.
enum class BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
    Center = 6
};

class VideoAdsNetwork : public Service {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    static constexpr const char* kDefaultPlacement = "video";

    virtual bool isSupported() const = 0;
    // An empty game id leaves the network uninitialised.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    // The default placement, or a named one, has an ad ready to show.
    virtual bool IsReady() const { return IsReady(kDefaultPlacement); }
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Shows the placement; the callback (when given) hears how it ended, Failed when it could
    // not be shown at all.
    virtual void Show(const std::string& placementId, ResultCallback callback = {}) = 0;

    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    // Hides the banner; with `destroy` the placement loads a new one.
    virtual void HideBanner(bool destroy = false) = 0;

    // The current App's network; null when it has none.
    static VideoAdsNetwork* Current();
};

}  // namespace engine
