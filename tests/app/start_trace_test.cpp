#include "app/start_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/core/app.h"
#include "platform/core/busy.h"

namespace start_trace_test {

// Stands for the scene flow's overlays and the world's waiting panel, by their object names.
class Busy : public engine::Component, public engine::BusyReporter {
public:
    std::string why;
    std::string BusyReason() const override { return why; }
};

std::map<std::string, double> ReadTrace(const std::filesystem::path& file) {
    std::map<std::string, double> marks;
    std::ifstream in(file);
    std::string name;
    double value = 0;
    while (in >> name >> value) marks[name] = value;
    return marks;
}

// A start as the flow runs it: a boot frame, the bar filling while the town loads behind it,
// the bar filling alone, the fade, then nothing. The fill and the fade are the fixed waits,
// whatever work runs behind them; a tap first reaches the world in the fade.
TEST(StartTrace, MarksTheFirstTapAndTheSettledFrameAndTimesTheFixedWaits) {
    engine::App app;
    auto* bar = engine::SceneObject::Create("TavoProgressBar")->AddComponent<Busy>();
    auto* waiting = engine::SceneObject::Create("TavoWaiting")->AddComponent<Busy>();
    auto* fade = engine::SceneObject::Create("CameraFade")->AddComponent<Busy>();
    app::StartTrace trace;
    struct Phase {
        const char* bar;
        const char* waiting;
        const char* fade;
        int frames;
    };
    const Phase phases[] = {
        {"", "", "", 1},                // boot
        {"loading", "waiting", "", 3},  // the bar fills, the town loads behind it
        {"loading", "", "", 3},         // the bar fills on
        {"", "", "fading", 3},          // the fade: a tap reaches the world
        {"", "", "", 2},                // settled
    };
    for (const Phase& p : phases) {
        for (int i = 0; i < p.frames; ++i) {
            bar->why = p.bar;
            waiting->why = p.waiting;
            fade->why = p.fade;
            app.Step();
            trace.AfterFrame(app);
        }
    }
    const auto file = std::filesystem::temp_directory_path() /
                      ("start-trace-flow-" + std::to_string(getpid()) + ".txt");
    ASSERT_TRUE(trace.Write(file.string()));
    const auto marks = ReadTrace(file);
    std::filesystem::remove(file);
    for (const char* name : {"host_begin_monotonic_s", "first_frame_ms", "interactive_ms",
                             "settled_ms", "fixed_wait_ms", "frames_to_settle"})
        EXPECT_TRUE(marks.count(name)) << name;
    EXPECT_LE(marks.at("first_frame_ms"), marks.at("interactive_ms"));
    EXPECT_LE(marks.at("interactive_ms"), marks.at("settled_ms"));
    // The first fade frame is the first a tap reaches; the first frame after the fade settles.
    EXPECT_EQ(marks.at("frames_to_first_tap"), 1 + 3 + 3 + 1);
    EXPECT_EQ(marks.at("frames_to_settle"), 1 + 3 + 3 + 3 + 1);
    EXPECT_EQ(marks.at("fixed_wait_frames"), 3 + 3 + 3);
    // Fill and fade frames only: never more than from the fill's start to the settled frame.
    EXPECT_GT(marks.at("fixed_wait_ms"), 0);
    // Each mark is written to a thousandth of a millisecond, so allow two roundings.
    EXPECT_LE(marks.at("fixed_wait_ms"),
              marks.at("settled_ms") - marks.at("first_frame_ms") + 0.002);
}

// Frames with the bar up while its scene still loads, or the waiting panel alone, are work.
TEST(StartTrace, LoadingIsNotAFixedWait) {
    engine::App app;
    auto* waiting = engine::SceneObject::Create("TavoWaiting")->AddComponent<Busy>();
    app::StartTrace trace;
    waiting->why = "waiting";
    for (int i = 0; i < 3; ++i) {
        app.Step();
        trace.AfterFrame(app);
    }
    waiting->why = "";
    app.Step();
    trace.AfterFrame(app);
    const auto file = std::filesystem::temp_directory_path() /
                      ("start-trace-loading-" + std::to_string(getpid()) + ".txt");
    ASSERT_TRUE(trace.Write(file.string()));
    const auto marks = ReadTrace(file);
    std::filesystem::remove(file);
    EXPECT_EQ(marks.at("fixed_wait_ms"), 0);
    EXPECT_EQ(marks.at("fixed_wait_frames"), 0);
    EXPECT_EQ(marks.at("frames_to_first_tap"), 4);
    EXPECT_EQ(marks.at("interactive_ms"), marks.at("settled_ms"));
}

}  // namespace start_trace_test
