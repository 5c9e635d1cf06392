#include "app/scroll_to.h"

#include <algorithm>
#include <cmath>

#include "app/object_lookup.h"
#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_query.h"

namespace app {

namespace {

// The viewport of the scroll view whose content holds the target.
const engine::SceneObject* ViewportOf(const ui::ScrollRect* scroll) {
    if (!scroll || !scroll->viewRect()) return nullptr;
    return scroll->viewRect()->sceneObject();
}

// How far the target must move along one axis to sit inside [lo, hi].
float ShiftInto(float start, float size, float lo, float hi) {
    constexpr float kSlack = 0.5f;
    if (start < lo - kSlack) return lo - start;
    if (start + size > hi + kSlack) return hi - (start + size);
    return 0;
}

}  // namespace

ScrollPlan PlanScrollTo(const engine::SceneObject& target) {
    ScrollPlan plan;
    std::optional<engine::Rect> t = ScreenRectOf(target);
    if (!t) {
        plan.error = "the object has no extent on screen";
        return plan;
    }
    ui::ScrollRect* scroll = ui::ScrollViewHolding(&target);
    const engine::SceneObject* viewport = ViewportOf(scroll);
    if (!viewport) {
        plan.error = "the object is not inside a scroll view";
        return plan;
    }
    std::optional<engine::Rect> v = ScreenRectOf(*viewport);
    if (!v || v->width <= 0 || v->height <= 0) {
        plan.error = "its scroll view has no extent on screen";
        return plan;
    }
    float dx = ShiftInto(t->x, t->width, v->x, v->x + v->width);
    float dy = ShiftInto(t->y, t->height, v->y, v->y + v->height);
    if (dx == 0 && dy == 0) {
        plan.done = true;
        return plan;
    }
    // A finger moves the content with it; keep each drag inside the viewport and long enough
    // to pass any drag threshold.
    auto limit = [](float d, float extent) {
        float capped = std::clamp(d, -0.8f * extent, 0.8f * extent);
        if (capped != 0 && std::fabs(capped) < 24) capped = capped < 0 ? -24.0f : 24.0f;
        return capped;
    };
    dx = limit(dx, v->width);
    dy = limit(dy, v->height);
    engine::Vec2 centre{v->x + v->width / 2, v->y + v->height / 2};
    plan.view = scroll->sceneObject();
    plan.from = {centre.x - dx / 2, centre.y - dy / 2};
    plan.to = {centre.x + dx / 2, centre.y + dy / 2};
    return plan;
}

void ScrollDrag::Step(engine::InjectedInputSource& source) {
    if (!active_) return;
    if (step_ == 0) {
        source.Press(plan_.from.x, plan_.from.y);
    } else if (step_ <= kGlideFrames) {
        float t = static_cast<float>(step_) / kGlideFrames;
        source.Move(plan_.from.x + (plan_.to.x - plan_.from.x) * t,
                    plan_.from.y + (plan_.to.y - plan_.from.y) * t);
    } else if (step_ <= kGlideFrames + kHoldFrames) {
        source.Move(plan_.to.x, plan_.to.y);  // holding still bleeds off the fling
    } else {
        source.Release();
        active_ = false;
    }
    ++step_;
}

}  // namespace app
