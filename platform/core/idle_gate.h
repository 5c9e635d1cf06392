#pragma once
// Lets a window's loop sleep while nothing happens. After each frame the loop tells the gate
// whether the picture changed and whether input came; once a few frames in a row changed
// nothing, and no part is busy, no routine looks at every frame and no part needs a frame
// soon, the gate answers how long the loop may sleep: until the earliest routine waiting on
// seconds or part waiting on time is due, and never longer than kMaxSleep. Any input ends the
// sleep at once (the loop sleeps in the window system's event wait).
//
// A sleep is longer than the longest step the clock takes after a stall (a third of a second):
// the loop lets the step after a sleep cover all of it, so the game's clock keeps up with the
// wall. Nothing moves by the step then: whatever animates keeps the loop awake. Headless and
// scripted runs never ask the gate: they run frame for frame.
namespace engine {

class App;

class IdleGate {
public:
    static constexpr double kMaxSleep = 1.0;
    // Quiet frames in a row before the loop may sleep: with every other frame drawn, at least
    // one of them drew and found the picture as it was.
    static constexpr int kQuietFramesBeforeSleep = 3;

    // Seconds to sleep before the next frame; 0 to run it at the frame rate.
    double AfterFrame(App& app, bool pictureChanged, bool inputCame);

private:
    int quietFrames_ = 0;
};

}  // namespace engine
