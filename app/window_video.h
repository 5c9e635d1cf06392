#pragma once
// The video device a windowed run needs, started before anything else so that a machine with
// no display (a terminal over SSH, a container) is told at once to use --headless, instead of
// the game drawing where nobody can see it.
#include <string>

namespace app {

class WindowVideo {
public:
    WindowVideo() = default;
    ~WindowVideo();
    WindowVideo(const WindowVideo&) = delete;
    WindowVideo& operator=(const WindowVideo&) = delete;

    // Empty when a window can open; else why not, one line for the player.
    std::string Open();

private:
    bool opened_ = false;
};

}  // namespace app
