#pragma once
// Easing curves: progress in [0, 1] to eased progress. Every curve maps 0 to 0 and 1 to 1; the
// back curves overshoot in between.
namespace engine {

enum class Ease : int {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
