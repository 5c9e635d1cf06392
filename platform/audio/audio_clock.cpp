/*
 * Reads the current app's unscaled time, or 0 without an app.
 */
#include "platform/audio/audio_clock.h"

#include "platform/core/app.h"

namespace engine {

double AudioClockNow() {
    App* app = App::TryCurrent();
    return app ? app->time().unscaledTime : 0.0;
}

}  // namespace engine
