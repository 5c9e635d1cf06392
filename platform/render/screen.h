#pragma once
// The screen as the game sees it: size in pixels, dpi, safe area, sleep time-out. The renderer
// keeps size up to date from its window; tests set the rest (a notch, a density).
#include "platform/core/service.h"
#include "platform/render/rect.h"

namespace engine {

// Kept as a service so the game can ask before (or without) a renderer.
class ScreenState : public Service {
public:
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool hasSafeArea = false;  // false: the whole screen
    Rect safeArea;             // pixels, lower-left origin
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The area not covered by notches and rounded corners: pixels, lower-left origin.
    static Rect safeArea();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    // For the renderer (window size) and tests.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);

    // The current App's state, added on first write. Reads without one see the defaults;
    // the renderer adds it when it is created, never during a frame.
    static ScreenState& state();
};

}  // namespace engine
