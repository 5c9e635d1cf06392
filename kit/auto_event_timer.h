#pragma once
// Calls an event once, a configured number of seconds of game time after it is asked to.
#include <functional>

#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

namespace Tavokit {

class AutoEventTimer : public engine::Component {
public:
    float EventTimer = 0;  // seconds

    void DoEventTimer(std::function<void()> onEvent);

private:
    engine::Routine WaitAndCall(std::function<void()> onEvent);
};

}  // namespace Tavokit
