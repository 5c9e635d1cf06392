/*
 * Runs the wait as a routine on this component; at least one frame passes before the event, even
 * when EventTimer is 0.
 */
#include "kit/auto_event_timer.h"

#include "platform/core/time.h"

namespace Tavokit {

void AutoEventTimer::DoEventTimer(std::function<void()> onEvent) {
    StartRoutine(WaitAndCall(std::move(onEvent)));
}

engine::Routine AutoEventTimer::WaitAndCall(std::function<void()> onEvent) {
    const float end = engine::Time::time() + EventTimer;
    do {
        co_await engine::NextFrame{};
    } while (engine::Time::time() <= end);
    if (onEvent) onEvent();
}

}  // namespace Tavokit
