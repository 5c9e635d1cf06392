/*
 * Checks on which frame each kind of routine wait resumes, and what ends a routine early. Waiter's
 * routines write a note with the current frame number, so an expected "one@1" fixes both the order
 * and the frame. StartRoutine runs the body up to its first unfinished wait before it returns, and
 * later parts run inside App::Step. The fixture steps a fixed clock of 60 frames a second, which
 * makes the frame numbers exact. Stopping by handle, deactivating the object or destroying it ends
 * a routine for good.
 */
#include <gtest/gtest.h>

#include "platform/core/app.h"

using namespace engine;

namespace {

// Routines that note the frame at which each of their steps runs.
class Waiter : public Component {
public:
    std::vector<std::string> notes;
    // Until and While test opposite conditions on this flag, so both wait for it to become true.
    bool flag = false;
    std::shared_ptr<AsyncOperation> op;
    // Must hold a started routine before ParentOfHandle runs.
    RoutineHandle child;

    void Note(const std::string& what) {
        notes.push_back(what + "@" + std::to_string(App::Current().time().frameCount));
    }

    Routine NextFrameTwice() {
        Note("begin");
        co_await NextFrame{};
        Note("one");
        co_await NextFrame{};
        Note("two");
    }
    Routine Seconds(double s) {
        co_await WaitForSeconds{s};
        Note("seconds");
    }
    Routine Realtime(double s) {
        co_await WaitForSecondsRealtime{s};
        Note("realtime");
    }
    Routine Until() {
        // The condition reads flag through this at each check, so a change made between frames is
        // seen on the next one.
        co_await WaitUntil{[this] { return flag; }};
        Note("until");
    }
    Routine While() {
        co_await WaitWhile{[this] { return !flag; }};
        Note("while");
    }
    Routine EndOfFrameStep() {
        co_await EndOfFrame{};
        Note("end");
    }
    Routine Immediate() {
        Note("immediate");
        // Makes this a coroutine although it never waits.
        co_return;
    }
    Routine Child() {
        co_await NextFrame{};
        co_await NextFrame{};
        Note("child");
    }
    Routine Parent() {
        // Starts the child as part of this wait, unlike ParentOfHandle, which waits for a routine
        // that is already running.
        co_await Child();
        Note("parent");
    }
    Routine ParentOfHandle() {
        co_await child;
        Note("after-handle");
    }
    Routine Operation() {
        co_await op;
        Note("op");
    }
    Routine Forever() {
        // Has no end of its own, so it runs until something stops it.
        for (;;) {
            co_await NextFrame{};
            Note("tick");
        }
    }
};

// Late-updates after routines and updates; an end-of-frame wait must see it.
class LateMarker : public Component {
public:
    // Must be set before the first LateUpdate, which uses it unchecked.
    Waiter* w = nullptr;

protected:
    void LateUpdate() override { w->Note("late"); }
};

// GoogleTest builds a new fixture for each test, so the frame count starts at 0. The App is
// declared first because creating the object needs it.
struct Fixture : ::testing::Test {
    App app;  // 60 frames a second, fixed
    Waiter* w = SceneObject::Create("w")->AddComponent<Waiter>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
};

using Routines = Fixture;

TEST_F(Routines, NextFrameRunsSynchronouslyFirst) {
    w->StartRoutine(w->NextFrameTwice());
    EXPECT_EQ(w->notes, std::vector<std::string>{"begin@0"});
    Frames(2);
    EXPECT_EQ(w->notes, (std::vector<std::string>{"begin@0", "one@1", "two@2"}));
}

TEST_F(Routines, FinishesInsideStart) {
    // The routine is already over when the handle comes back, so the handle must report that it is
    // not running.
    RoutineHandle h = w->StartRoutine(w->Immediate());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(w->notes, std::vector<std::string>{"immediate@0"});
}

TEST_F(Routines, SecondsOfGameAndRealTime) {
    w->StartRoutine(w->Seconds(0.5));   // 30 frames at 1/60
    w->StartRoutine(w->Realtime(1.0));  // 60 frames; the fixed clock is the real one here
    // Set after both waits began and still applies to the first. Each frame adds 2/60 s of game
    // time, so 0.5 s is reached after 15 frames, while the real-time wait still takes 60.
    Time::SetTimeScale(2.0f);           // game time runs twice as fast
    Frames(61);
    EXPECT_EQ(w->notes, (std::vector<std::string>{"seconds@15", "realtime@60"}));
}

TEST_F(Routines, UntilAndWhileCheckOnLaterFrames) {
    w->StartRoutine(w->Until());
    w->StartRoutine(w->While());
    Frames(3);
    EXPECT_TRUE(w->notes.empty());
    w->flag = true;
    Frames(1);
    EXPECT_EQ(w->notes, (std::vector<std::string>{"until@4", "while@4"}));
}

TEST_F(Routines, EndOfFrameAfterLateUpdate) {
    SceneObject::Create("m")->AddComponent<LateMarker>()->w = w;
    app.Step();
    // Drops the "late@1" note of the first frame.
    w->notes.clear();
    w->StartRoutine(w->EndOfFrameStep());  // between frames: resumes at the end of the next
    app.Step();
    EXPECT_EQ(w->notes, (std::vector<std::string>{"late@2", "end@2"}));
}

TEST_F(Routines, WaitsForAnotherRoutine) {
    w->StartRoutine(w->Parent());
    Frames(4);
    // The child ends at frame 2; the parent sees it on its next check.
    EXPECT_EQ(w->notes, (std::vector<std::string>{"child@2", "parent@3"}));
    w->notes.clear();
    // Started at frame 4, so its two waits end at frames 5 and 6.
    w->child = w->StartRoutine(w->Child());
    w->StartRoutine(w->ParentOfHandle());
    Frames(3);
    // Started after the child, this waiter sees it end within the same pass.
    EXPECT_EQ(w->notes, (std::vector<std::string>{"child@6", "after-handle@6"}));
}

TEST_F(Routines, WaitsForAsyncOperation) {
    w->op = std::make_shared<AsyncOperation>();
    w->StartRoutine(w->Operation());
    Frames(2);
    EXPECT_TRUE(w->notes.empty());
    // Completing it runs nothing by itself. The waiter notices on its check in frame 3.
    w->op->Complete();
    Frames(1);
    EXPECT_EQ(w->notes, std::vector<std::string>{"op@3"});
    // A finished operation (or none) continues at once.
    w->notes.clear();
    w->StartRoutine(w->Operation());
    // No frame has run since, so the note again carries frame 3.
    EXPECT_EQ(w->notes, std::vector<std::string>{"op@3"});
}

TEST_F(Routines, StopByHandle) {
    RoutineHandle h = w->StartRoutine(w->Forever());
    Frames(2);
    w->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(w->notes, (std::vector<std::string>{"tick@1", "tick@2"}));
}

TEST_F(Routines, StoppedWhenObjectDestroyedOrDeactivated) {
    RoutineHandle h = w->StartRoutine(w->Forever());
    Frames(1);
    // Ends the routine at once instead of pausing it.
    w->sceneObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    w->sceneObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(w->notes, std::vector<std::string>{"tick@1"});  // not resumed after reactivation

    RoutineHandle h2 = w->StartRoutine(w->Forever());
    Destroy(w->sceneObject());
    EXPECT_FALSE(h2.IsRunning());
    // The first of these frames frees the object, so w must not be used from here on. The count of
    // 0 shows that the stopped routines were let go as well.
    Frames(2);
    EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(Routines, RefusedOnInactiveObject) {
    auto capture = std::make_shared<CaptureSink>();
    app.log().AddSink(capture, true);
    w->sceneObject()->SetActive(false);
    // Immediate would write its note inside this call if it ran, so the empty notes below prove
    // that the body never began.
    RoutineHandle h = w->StartRoutine(w->Immediate());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(w->notes.empty());
    // The refusal is reported once, and nothing else is logged along the way.
    EXPECT_EQ(capture->lines().size(), 1u);
}

}  // namespace
