#pragma once
// The device's vibrator, reached through the platform's vibrator service from its first use.
#include <cstdint>

class NativeVibration {
public:
    // One pulse of the given length; nothing when the platform has no vibrator.
    static void Vibrate(std::int64_t milliseconds);
};
