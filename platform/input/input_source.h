#pragma once
// Where a frame's input comes from: SDL in the real game, a queue in tests and scripts.
#include <vector>

#include "platform/input/input_event.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends every event that arrived since the last call, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // The system's text input (keyboard layouts, input methods, a phone's keyboard) for a
    // field being edited at `topLeft` over `size` (screen pixels), and off again. Sources
    // without one ignore it.
    virtual void StartTextInput(Vec2 /*topLeft*/, Vec2 /*size*/) {}
    virtual void StopTextInput() {}
};

}  // namespace engine
