#include "platform/render/screen.h"

#include "platform/core/app.h"

namespace engine {

namespace {
// Reads never add the service: they may run while the frame walks the service list.
const ScreenState& Read() {
    static const ScreenState kDefaults;
    App* app = App::TryCurrent();
    const ScreenState* s = app ? app->Get<ScreenState>() : nullptr;
    return s ? *s : kDefaults;
}
}  // namespace

ScreenState& Screen::state() {
    App& app = App::Current();
    if (auto* s = app.Get<ScreenState>()) return *s;
    return app.Add<ScreenState>(std::make_unique<ScreenState>());
}

int Screen::width() {
    return Read().width;
}

int Screen::height() {
    return Read().height;
}

float Screen::dpi() {
    return Read().dpi;
}

Rect Screen::safeArea() {
    const ScreenState& s = Read();
    if (!s.hasSafeArea) return {0, 0, float(s.width), float(s.height)};
    // A safe area set for another size is cut to the screen rather than reaching off it.
    return s.safeArea.Intersect({0, 0, float(s.width), float(s.height)});
}

int Screen::sleepTimeout() {
    App* app = App::TryCurrent();
    return app ? app->settings().sleepTimeout : AppSettings{}.sleepTimeout;
}

void Screen::SetSleepTimeout(int value) {
    App::Current().settings().sleepTimeout = value;
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = state();
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) {
    if (dpi >= 0) state().dpi = dpi;  // 0: the density is unknown
}

void Screen::SetSafeArea(const Rect& area) {
    ScreenState& s = state();
    s.hasSafeArea = true;
    s.safeArea = area;
}

}  // namespace engine
