#pragma once
// Where the start of a run goes: `--trace-start FILE` writes, when the run ends, the wall
// times (milliseconds since the host began) of the first frame, of the first frame a tap can
// reach the world (nothing busy any more but a fade, which draws in the overlay pass and
// takes no input), of the first settled frame (nothing busy at all), and how much of that
// went in frames while the loading bar's closing fill or the fade ran: times the scene flow
// fixes, not work. bench/process_figures.sh reads it.
#include <chrono>
#include <optional>
#include <string>

namespace engine {
class App;
}

namespace app {

class StartTrace {
public:
    StartTrace();
    // After every frame, until the start has settled.
    void AfterFrame(const engine::App& app);
    // "name milliseconds" lines; false when the file cannot be written.
    bool Write(const std::string& path) const;

private:
    using Clock = std::chrono::steady_clock;
    double Ms(Clock::time_point t) const;

    Clock::time_point begin_;
    Clock::time_point lastFrameEnd_;
    std::optional<double> firstFrame_, interactive_, settled_;
    bool sawBusy_ = false;
    double fixedWaitMs_ = 0;
    long long frames_ = 0, interactiveFrame_ = 0, fixedWaitFrames_ = 0;
};

}  // namespace app
