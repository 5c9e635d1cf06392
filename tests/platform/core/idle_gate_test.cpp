#include "platform/core/idle_gate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/app.h"
#include "platform/core/busy.h"
#include "platform/core/frame_demand.h"

using namespace engine;

namespace idle_gate_test {

class Sleeper : public Component {
public:
    int fired = 0;
    bool flag = false;
    Routine AfterSeconds(double s) {
        co_await WaitForSeconds{s};
        ++fired;
    }
    Routine AfterRealSeconds(double s) {
        co_await WaitForSecondsRealtime{s};
        ++fired;
    }
    Routine EveryFrame() {
        for (;;) co_await NextFrame{};
    }
    Routine UntilFlag() {
        co_await WaitUntil{[this] { return flag; }};
        ++fired;
    }
};

class Fading : public Component, public BusyReporter {
public:
    std::string BusyReason() const override { return "fading"; }
};

class TimedPart : public Service, public FrameDemand {
public:
    std::optional<double> due;
    std::optional<double> SecondsUntilNeeded() const override { return due; }
};

// What the gate answers after enough quiet frames for each thing that may wait.
TEST(IdleGate, SleepsOnlyAsLongAsTheEarliestNeedAllows) {
    struct Case {
        const char* what;
        void (*arrange)(App&, Sleeper&, TimedPart&);
        double expected;  // seconds, three frames of 1/60 s in; 0: the next frame runs at once
    };
    const Case cases[] = {
        {"nothing waits", [](App&, Sleeper&, TimedPart&) {}, IdleGate::kMaxSleep},
        {"a routine 0.1 s of game time away",
         [](App&, Sleeper& s, TimedPart&) { s.StartRoutine(s.AfterSeconds(0.1)); }, 0.05},
        {"a routine 5 s away: never past the longest sleep",
         [](App&, Sleeper& s, TimedPart&) { s.StartRoutine(s.AfterSeconds(5)); },
         IdleGate::kMaxSleep},
        {"game time at half speed: 0.05 s of it is 0.1 s of wall time",
         [](App&, Sleeper& s, TimedPart&) {
             Time::SetTimeScale(0.5f);
             s.StartRoutine(s.AfterSeconds(0.05));
         },
         0.05},
        {"a routine 0.1 s of real time away",
         [](App&, Sleeper& s, TimedPart&) { s.StartRoutine(s.AfterRealSeconds(0.1)); }, 0.05},
        {"a routine on every frame",
         [](App&, Sleeper& s, TimedPart&) { s.StartRoutine(s.EveryFrame()); }, 0},
        {"a routine on a condition",
         [](App&, Sleeper& s, TimedPart&) { s.StartRoutine(s.UntilFlag()); }, 0},
        {"a part due in 0.05 s", [](App&, Sleeper&, TimedPart& p) { p.due = 0.05; }, 0.05},
        {"a part due now", [](App&, Sleeper&, TimedPart& p) { p.due = 0; }, 0},
        {"a part long overdue", [](App&, Sleeper&, TimedPart& p) { p.due = -3; }, 0},
        {"something busy",
         [](App&, Sleeper&, TimedPart&) { SceneObject::Create("fade")->AddComponent<Fading>(); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        TimedPart& part = app.Add(std::make_unique<TimedPart>());
        Sleeper* s = SceneObject::Create("s")->AddComponent<Sleeper>();
        c.arrange(app, *s, part);
        IdleGate gate;
        double answer = -1;
        for (int i = 0; i < IdleGate::kQuietFramesBeforeSleep; ++i) {
            app.Step();
            answer = gate.AfterFrame(app, false, false);
            if (i + 1 < IdleGate::kQuietFramesBeforeSleep) {
                EXPECT_EQ(answer, 0) << "frame " << i;
            }
        }
        EXPECT_NEAR(answer, c.expected, 1e-6);
    }
}

// A changed picture or any input keeps the loop at the frame rate, and the count of quiet
// frames starts over.
TEST(IdleGate, ChangeOrInputRunsTheNextFramesAtTheFrameRate) {
    App app;
    IdleGate gate;
    for (int i = 0; i < IdleGate::kQuietFramesBeforeSleep; ++i) gate.AfterFrame(app, false, false);
    EXPECT_EQ(gate.AfterFrame(app, false, true), 0);  // a key while it would sleep
    EXPECT_EQ(gate.AfterFrame(app, false, false), 0);
    EXPECT_EQ(gate.AfterFrame(app, true, false), 0);
    for (int i = 1; i < IdleGate::kQuietFramesBeforeSleep; ++i)
        EXPECT_EQ(gate.AfterFrame(app, false, false), 0);
    EXPECT_EQ(gate.AfterFrame(app, false, false), IdleGate::kMaxSleep);
}

// A loop on the wall clock that sleeps as the gate says still runs a routine waiting 0.5 s on
// game time, on time, in a few frames instead of thirty.
TEST(IdleGate, SleepingLoopStillRunsARoutineOnTime) {
    App app(AppOptions{.fixedClock = false});
    Sleeper* s = SceneObject::Create("s")->AddComponent<Sleeper>();
    s->StartRoutine(s->AfterSeconds(0.5));
    IdleGate gate;
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (s->fired == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        app.Step();
        ++frames;
        if (s->fired > 0) break;
        const double sleep = gate.AfterFrame(app, false, false);
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep > 0 ? sleep : 1.0 / 60));
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(s->fired, 1);
    EXPECT_GE(app.time().time, 0.5);
    EXPECT_GE(took, 0.5);
    EXPECT_LT(app.time().time, 0.5 + IdleGate::kMaxSleep);  // no whole sleep past its deadline
    // Three quiet frames, then sleeps of at most kMaxSleep up to the deadline, then the frame
    // that resumes it.
    EXPECT_LE(frames, IdleGate::kQuietFramesBeforeSleep + 4);
}

}  // namespace idle_gate_test
