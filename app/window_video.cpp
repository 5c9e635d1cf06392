#include "app/window_video.h"

#include <SDL.h>

#include <cstring>

namespace app {

namespace {

bool Set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

WindowVideo::~WindowVideo() {
    if (opened_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string WindowVideo::Open() {
    // A driver named by the user is theirs to choose (a console's, or one that draws nowhere on
    // purpose); only the driver SDL would pick by itself needs a display to be there.
    const bool driverChosen = Set("SDL_VIDEODRIVER");
    const bool x11 = Set("DISPLAY"), wayland = Set("WAYLAND_DISPLAY");
    if (!driverChosen && !x11 && !wayland)
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    // With one kind of display named, SDL tries only its driver: probing the other prints
    // its own complaints, and a display that is not there falls to no driver at all.
    if (!driverChosen && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("the display cannot be opened (") + SDL_GetError() + ")";
    opened_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        return std::string("no display (SDL found only the ") + driver + " video driver)";
    return {};
}

}  // namespace app
