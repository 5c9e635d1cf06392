#pragma once
// The vibrator. A desktop has none to shake, so each pulse is recorded (for tests and scripts)
// and logged.
#include <cstdint>
#include <vector>

#include "platform/core/service.h"

namespace engine {

class Vibrator : public Service {
public:
    struct Pulse {
        double time;  // engine clock, seconds since start
        std::int64_t milliseconds;
    };

    static Vibrator* Current();

    bool hasVibrator() const { return true; }
    // One pulse; zero or negative lengths give none.
    void Vibrate(std::int64_t milliseconds);
    const std::vector<Pulse>& pulses() const { return pulses_; }

private:
    std::vector<Pulse> pulses_;
};

}  // namespace engine
