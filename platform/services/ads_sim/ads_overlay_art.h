#pragma once
// How the simulated ads look: built from the game's packaged art (drawn by assetgen) by resource
// path, in the game's own style, and always tagged as simulated. A picture that is missing or
// broken leaves a plain drawn colour in its place, so an ad always shows and can be closed.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class SceneObject;
struct FullScreenAd;

// The full-screen ad's parts that change while it shows.
struct FullScreenAdView {
    Ref<SceneObject> object;  // the whole ad: a dim that takes every tap
    Ref<SceneObject> card, art, title, tag;
    Ref<SceneObject> ring, countdown, ringDone;  // the countdown dial, its number, its check
    std::vector<Ref<SceneObject>> pips;          // empty when the pip picture is missing
    Ref<SceneObject> close, skip;
    Ref<SceneObject> noReward;  // "no reward yet" by the way out of a rewarded ad
    Ref<SceneObject> reward;    // the "Reward earned!" badge
    Vec2 laidOutFor{0, 0};      // the canvas size the parts were placed for
};

inline constexpr const char* kNoRewardText = "no reward yet";
inline constexpr const char* kRewardEarnedText = "Reward earned!";
inline constexpr const char* kSimulatedTagText = "Simulated ad";

// Builds `ad`'s picture under `root`, the countdown at its start and the buttons hidden.
FullScreenAdView BuildFullScreenAdView(SceneObject* root, const FullScreenAd& ad,
                                       std::function<void()> onClose, std::function<void()> onSkip);
// Places the parts for a canvas of `size` units; tall and wide screens get their own layout.
void LayoutFullScreenAdView(FullScreenAdView& view, Vec2 size);
// Lights `lit` of the ring's pips; a finished ring turns green and shows its check.
void ShowRingProgress(FullScreenAdView& view, int lit, bool finished);
// Puts the "no reward yet" label beside `button` (the close or the skip button).
void PlaceNoRewardBeside(FullScreenAdView& view, const SceneObject* button);
// The reward badge pops in over `seconds` after it appears, then holds still.
void AnimateReward(FullScreenAdView& view, double seconds);

// A banner strip of `size` canvas units saying `label`, named `ad_banner`.
SceneObject* BuildBannerView(SceneObject* root, Vec2 size, const std::string& label);

// The number of pips round the countdown ring.
inline constexpr int kRingPipCount = 12;

}  // namespace engine
