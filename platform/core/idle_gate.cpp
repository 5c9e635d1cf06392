#include "platform/core/idle_gate.h"

#include <algorithm>
#include <optional>

#include "platform/core/app.h"
#include "platform/core/busy.h"
#include "platform/core/frame_demand.h"

namespace engine {

namespace {

// The earliest time anything needs a frame, in seconds from now; 0 for the next frame.
std::optional<double> NextNeed(App& app) {
    std::optional<double> soonest;
    auto consider = [&](double seconds) {
        seconds = std::max(0.0, seconds);
        soonest = soonest ? std::min(*soonest, seconds) : seconds;
    };
    const TimeState& time = app.time();
    const RoutineScheduler::Needs routines = app.routines().WhatTheyWaitFor();
    if (routines.everyFrame) return 0.0;
    // Game time runs at the time scale; stopped, it never reaches a deadline.
    if (routines.gameTime && time.timeScale > 0)
        consider((*routines.gameTime - time.time) / time.timeScale);
    if (routines.realTime) consider(*routines.realTime - time.realtime);
    for (const FrameDemand* part : app.ServicesOf<FrameDemand>()) {
        if (std::optional<double> s = part->SecondsUntilNeeded()) consider(*s);
    }
    return soonest;
}

}  // namespace

double IdleGate::AfterFrame(App& app, bool pictureChanged, bool inputCame) {
    if (pictureChanged || inputCame || !CollectBusy(app).empty()) {
        quietFrames_ = 0;
        return 0;
    }
    std::optional<double> need = NextNeed(app);
    if (need && *need <= 0) {
        quietFrames_ = 0;
        return 0;
    }
    if (++quietFrames_ < kQuietFramesBeforeSleep) return 0;
    return need ? std::min(*need, kMaxSleep) : kMaxSleep;
}

}  // namespace engine
