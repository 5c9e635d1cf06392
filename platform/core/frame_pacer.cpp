#include "platform/core/frame_pacer.h"

#include <thread>

namespace engine {

void FramePacer::Wait(int framesPerSecond) {
    using clock = std::chrono::steady_clock;
    auto now = clock::now();
    if (framesPerSecond <= 0) {
        next_ = now;
        return;
    }
    auto period = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    if (next_ == clock::time_point{} || now - next_ > period * 4) {
        next_ = now + period;  // first frame, or we fell far behind: do not try to catch up
    } else {
        next_ += period;
    }
    if (next_ > now) std::this_thread::sleep_until(next_);
}

}  // namespace engine
