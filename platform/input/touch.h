#pragma once
// One finger on the screen, as the frame sees it. Positions are screen pixels, origin top left.
#include "platform/core/math.h"

namespace engine {

enum class TouchPhase : int {
    Began = 0,       // touched down this frame
    Moved = 1,       // held and moved since the last frame
    Stationary = 2,  // held without moving
    Ended = 3,       // lifted this frame; listed for this one frame only
    Canceled = 4,    // taken away by the system this frame; listed for this one frame only
};

struct Touch {
    int fingerId = -1;  // small and stable while the finger is down; the mouse's touch is one
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
