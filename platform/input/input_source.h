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
};

}  // namespace engine
