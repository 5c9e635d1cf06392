#include "app/start_trace.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/core/app.h"
#include "platform/core/busy.h"

namespace app {

namespace {

// A frame in which one of the scene flow's fixed waits runs: the loading bar running up to full
// once its scene is in (the bar still there, no scene loading), or the fade. Work that overlaps
// them (the town's pictures decoding behind the bar) costs the start nothing.
bool FixedWaitRuns(const std::vector<engine::BusyItem>& busy) {
    bool bar = false, fade = false, sceneLoading = false;
    for (const engine::BusyItem& item : busy) {
        bar = bar || item.who == "TavoProgressBar";
        fade = fade || item.who == "CameraFade";
        sceneLoading =
            sceneLoading || (item.who == "scenes" && item.what.rfind("loading ", 0) == 0);
    }
    return fade || (bar && !sceneLoading);
}

bool OnlyFades(const std::vector<engine::BusyItem>& busy) {
    for (const engine::BusyItem& item : busy) {
        if (item.who != "CameraFade") return false;
    }
    return true;
}

}  // namespace

StartTrace::StartTrace() : begin_(Clock::now()), lastFrameEnd_(begin_) {}

double StartTrace::Ms(Clock::time_point t) const {
    return std::chrono::duration<double, std::milli>(t - begin_).count();
}

void StartTrace::AfterFrame(const engine::App& app) {
    if (settled_) return;
    const Clock::time_point now = Clock::now();
    const Clock::time_point frameBegan = lastFrameEnd_;
    lastFrameEnd_ = now;
    ++frames_;
    if (!firstFrame_) firstFrame_ = Ms(now);
    const std::vector<engine::BusyItem> busy = engine::CollectBusy(app);
    sawBusy_ = sawBusy_ || !busy.empty();
    if (!sawBusy_) return;  // the boot frame, before the first scene change begins
    if (FixedWaitRuns(busy)) {
        fixedWaitMs_ += Ms(now) - Ms(frameBegan);
        ++fixedWaitFrames_;
    }
    if (!interactive_ && OnlyFades(busy)) {
        interactive_ = Ms(now);
        interactiveFrame_ = frames_;
    }
    if (busy.empty()) settled_ = Ms(now);
}

bool StartTrace::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto line = [&](const char* name, std::optional<double> ms) {
        if (ms) out << fmt::format("{} {:.3f}\n", name, *ms);
    };
    // The host's start on the monotonic clock, so a caller that timed the process from its
    // launch (Python's perf_counter reads the same clock) can place the marks after it.
    out << fmt::format("host_begin_monotonic_s {:.6f}\n",
                       std::chrono::duration<double>(begin_.time_since_epoch()).count());
    line("first_frame_ms", firstFrame_);
    line("interactive_ms", interactive_);
    line("settled_ms", settled_);
    line("fixed_wait_ms", fixedWaitMs_);
    out << "fixed_wait_frames " << fixedWaitFrames_ << "\n";
    if (interactive_) out << "frames_to_first_tap " << interactiveFrame_ << "\n";
    out << "frames_to_settle " << frames_ << "\n";
    out.flush();
    return bool(out);
}

}  // namespace app
