#pragma once
// Running an App's frames for a stretch of its own clock.
#include "platform/core/app.h"

namespace testsupport {

// Steps until at least `seconds` more of the unscaled clock have passed (a hair less counts,
// so a fixed step that sums to the span does not take one frame too many).
inline void StepSeconds(engine::App& app, double seconds) {
    const double until = app.time().unscaledTime + seconds - 1e-9;
    while (app.time().unscaledTime < until) app.Step();
}

}  // namespace testsupport
