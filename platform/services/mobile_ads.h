#pragma once
// The mobile ads network client: banner views, interstitials and rewarded ads, each created by
// the network with its ad unit id, loaded with a request and shown on top of the game. Results
// arrive as events on the main thread, from the network's frame step or from the player's taps.
//
// Ad objects are shared: the game keeps the current one, and the network keeps it alive while
// one of its events is being raised, so a listener may drop (or destroy) the very ad it hears.
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/core/event.h"

namespace engine {

// Where a banner sits on the screen.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    // The network's standard banner.
    static AdSize Banner() { return {320, 50}; }
};

// What a load asks for; the default request asks for any ad.
struct AdRequest {};

struct AdError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

// What every ad format has: a load with its outcome, and its time on screen.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the ad off the screen for good; later calls do nothing.
    virtual void Destroy() = 0;

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
};

class BannerView : public Ad {
public:
    // A loaded banner is visible unless hidden.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class InterstitialAd : public Ad {
public:
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad; an ad that is not loaded is not shown. An ad is shown once.
    virtual void Show() = 0;
};

class RewardedAd : public Ad {
public:
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad; otherwise raises OnAdFailedToShow. An ad is shown once.
    virtual void Show() = 0;

    Event<const AdError&> OnAdFailedToShow;
    // The player watched long enough; raised before OnAdClosed.
    Event<const Reward&> OnUserEarnedReward;
};

class MobileAdsNetwork : public Service {
public:
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    // The current App's network; null when it has none.
    static MobileAdsNetwork* Current();
};

}  // namespace engine
