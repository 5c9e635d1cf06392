/*
 * Records each accepted pulse with its time and length, and logs it; other lengths only bring a
 * warning.
 */
#include "platform/services/vibrator.h"

#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace engine {

Vibrator* Vibrator::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Vibrator>() : nullptr;
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) {
        LogWarning("vibrator: no pulse of " + std::to_string(milliseconds) + " ms");
        return;
    }
    // The time is read from the current App's clock, so an App must exist here.
    pulses_.push_back({App::Current().time().realtime, milliseconds});
    LogInfo("vibrator: pulse " + std::to_string(milliseconds) + " ms");
}

}  // namespace engine
