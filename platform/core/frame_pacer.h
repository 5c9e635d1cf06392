#pragma once
// Holds a window's frame-rate target by sleeping out the rest of each frame, so the loop never
// spins a core.
#include <chrono>

namespace engine {

class FramePacer {
public:
    // Sleeps until the next frame is due at `framesPerSecond` (no limit when <= 0).
    void Wait(int framesPerSecond);
    // The loop slept on its own: the next frame starts a new count instead of catching up.
    void Restart() { next_ = {}; }

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace engine
