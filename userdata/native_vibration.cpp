/*
 * Looks up the vibrator on each call and passes the length through unchanged.
 */
#include "userdata/native_vibration.h"

#include "platform/services/vibrator.h"

void NativeVibration::Vibrate(std::int64_t milliseconds) {
    if (engine::Vibrator* vibrator = engine::Vibrator::Current()) vibrator->Vibrate(milliseconds);
}
