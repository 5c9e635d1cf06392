#pragma once
// Game time, as the frame loop advances it. Headless runs use a fixed step per frame, so
// every run repeats exactly; the window uses the real clock.

namespace engine {

struct TimeState {
    double time = 0;            // game time, scaled
    double deltaTime = 0;       // last frame's game time step
    double unscaledTime = 0;    // unscaled
    double unscaledDeltaTime = 0;
    double realtime = 0;        // seconds since start (fixed clock: the unscaled time)
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;  // a stall never jumps the game further than this
    float timeScale = 1;
    long long frameCount = 0;   // frames completed before the current one
};

// Static access to the current App's time, for game code.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

}  // namespace engine
