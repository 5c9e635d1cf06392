#pragma once
// Scrolling a list, as a finger would, until a named object is fully visible.
#include <string>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
class InjectedInputSource;
}  // namespace engine

namespace app {

inline constexpr int kMaxScrollDrags = 30;

struct ScrollPlan {
    bool done = false;  // already fully visible
    std::string error;  // not inside a scroll view, or nothing to drag
    engine::Vec2 from;  // screen pixels, origin top-left
    engine::Vec2 to;
    const engine::SceneObject* view = nullptr;  // the scroll view the finger drags
};

// How to drag the scroll view that holds `target` to bring it closer to fully visible.
ScrollPlan PlanScrollTo(const engine::SceneObject& target);

// One planned drag played over frames: press, glide, hold still (so no fling carries the list
// past the target), release.
class ScrollDrag {
public:
    void Begin(const ScrollPlan& plan) {
        plan_ = plan;
        step_ = 0;
        active_ = true;
    }
    bool active() const { return active_; }
    void Step(engine::InjectedInputSource& source);

private:
    static constexpr int kGlideFrames = 10;
    static constexpr int kHoldFrames = 3;
    ScrollPlan plan_;
    int step_ = 0;
    bool active_ = false;
};

}  // namespace app
