/*
 * Scrolls a content rect inside a viewport by drag, wheel, inertia and spring. Handlers and
 * setters work out a wanted anchored position and pass it to SetContentAnchoredPosition, which
 * pins locked axes and refreshes the bounds. Those bounds, in the viewport's local space, are what
 * CalculateOffset compares with the view to find how far the content must move back. LateUpdate
 * then coasts or springs when no drag is on, measures speed during one, and reports movement last.
 * Bounds are cached, so code that reads them refreshes them first.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/clip_region.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ui {

namespace {

// Turns an overstretch into the smaller distance shown, which approaches viewSize but never
// reaches it. With 100 over in a view of 200 the result is about 43. The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching >= 0 ? 1.0f : -1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}

// Critically damped spring towards `target`, as springs in UI code usually are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Do not overshoot.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

bool HasClip(const engine::SceneObject* o) {
    // Destroyed components can still be in the list and no longer clip.
    for (auto& c : o->components()) {
        if (!c->IsDestroyed() && dynamic_cast<ClipRegion*>(c.get())) return true;
    }
    return false;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return RectOf(this);
}

void ScrollRect::ClipToViewport() {
    if (RectTransform* v = viewRect()) {
        // Any clip region counts, so running this from both Awake and Start does not stack masks
        // on one viewport.
        if (!HasClip(v->sceneObject())) v->sceneObject()->AddComponent<RectMask2D>();
    }
}

void ScrollRect::Awake() {
    // As the view wakes, not at its start: a view shown for the first time is drawn that frame,
    // before its start step, and its content would spill past the viewport until then.
    ClipToViewport();
}

void ScrollRect::Start() {
    // A viewport wired after the view woke.
    ClipToViewport();
}

// Drops the drag and the fling, so a view enabled again does not carry on moving.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    view_ = v ? v->rect() : engine::Rect{};
    if (!v || !c) {
        bounds_ = {};
        return;
    }
    // Going through world space allows for objects between viewport and content, and for scale.
    // Rotated content is measured by its enclosing box.
    engine::Vec3 corners[4];
    c->GetWorldCorners(corners);
    engine::Mat4 toView = v->worldToLocalMatrix();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        engine::Vec3 p = toView.MultiplyPoint(w);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Content smaller than the view keeps to its pivot's side, so a short list sits at its
    // start instead of bouncing about.
    engine::Vec2 pivot = c->pivot();
    float w = x1 - x0, h = y1 - y0;
    if (w < view_.width) {
        // For a view 400 high and content 100 high with pivot y 1, all 300 of the padding goes
        // below, so the content's top edge is the one held to the view. Afterwards the bounds are
        // at least as large as the view, which CalculateOffset and the normalised positions count
        // on.
        float grow = view_.width - w;
        x0 -= grow * pivot.x;
        x1 += grow * (1 - pivot.x);
    }
    if (h < view_.height) {
        float grow = view_.height - h;
        y0 -= grow * pivot.y;
        y1 += grow * (1 - pivot.y);
    }
    bounds_ = engine::Rect::MinMax(x0, y0, x1, y1);
}

// Gives the correction needed if the content moved by delta from where the bounds were measured.
// With a view from -100 to 100 and content from -100 to 300, a delta of 20 opens a gap on the left
// and returns -20. Unrestricted views and locked axes get no correction.
engine::Vec2 ScrollRect::CalculateOffset(engine::Vec2 delta) const {
    engine::Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    float minX = bounds_.xMin() + delta.x, maxX = bounds_.xMax() + delta.x;
    float minY = bounds_.yMin() + delta.y, maxY = bounds_.yMax() + delta.y;
    if (horizontal) {
        if (minX > view_.xMin()) {
            offset.x = view_.xMin() - minX;
        } else if (maxX < view_.xMax()) {
            offset.x = view_.xMax() - maxX;
        }
    }
    if (vertical) {
        if (maxY < view_.yMax()) {
            offset.y = view_.yMax() - maxY;
        } else if (minY > view_.yMin()) {
            offset.y = view_.yMin() - minY;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(engine::Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    engine::Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Skips the transform and bounds work when locked axes or limits have cancelled the move.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Ends any leftover fling, so it does not mix into the drag that may follow.
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // From where the finger went down: the content stays under it, threshold and all.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition,
                                                             PressEventCamera(e), pointerStart_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is left as it is, for LateUpdate to coast on.
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    engine::Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                  PressEventCamera(e), local)) {
        return;
    }
    UpdateBounds();
    // Worked out from the drag's start rather than from the last event, so rounding does not build
    // up and a finger coming back from past the edge meets the content where it left it.
    engine::Vec2 position = contentStart_ + (local - pointerStart_);
    // The bounds belong to the current position, so the correction is asked for relative to that,
    // not to the drag's start.
    engine::Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // Past the edge the content follows the finger less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    engine::Vec2 d = e.scrollDelta;
    d.y *= -1;  // the wheel turned up shows what is above: the content moves down
    // A view that scrolls on one axis also takes the other wheel axis when that one is stronger.
    if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    engine::Vec2 position = content->anchoredPosition() + d * scrollSensitivity;
    // Elastic views may overshoot here; the spring in LateUpdate brings them back.
    if (movementType == MovementType::Clamped) {
        position = position + CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = static_cast<float>(engine::App::Current().time().unscaledDeltaTime);
    engine::Vec2 offset = CalculateOffset({0, 0});
    // The offset is tested as well as the velocity, because content that was resized can leave a
    // gap while at rest.
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        engine::Vec2 position = c->anchoredPosition();
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&velocity_.x, &velocity_.y};
        float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && off[axis] != 0) {
                *pos[axis] =
                    SmoothDamp(*pos[axis], *pos[axis] + off[axis], *vel[axis], elasticity, dt);
                // Under one unit per second counts as stopped. A remaining offset still keeps the
                // spring running.
                if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
            } else if (inertia) {
                *vel[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
                *pos[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Needs a recorded position and a dt above zero, since it divides a difference by dt.
    if (dragging_ && inertia && dt > 0 && havePrev_) {
        engine::Vec2 now = c->anchoredPosition();
        engine::Vec2 v = (now - prevPosition_) / dt;
        // Blends towards the newest speed to even out jitter. At dt 0.02 the factor is 0.2, so a
        // jump from rest to 500 gives 100 in the first frame; from 0.1 seconds up the new speed is
        // taken whole.
        float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (v - velocity_) * k;
    }
    // Must come last: it overwrites the previous position that the speed above is measured from.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    engine::Vec2 now = content ? content->anchoredPosition() : engine::Vec2{};
    // The first call only records. A listener that moves the content is reported on the next call,
    // because the position stored below was read before the event.
    if (havePrev_ && !(now == prevPosition_)) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    havePrev_ = true;
}

engine::Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    auto axis = [&](float viewMin, float viewSize, float boundsMin, float boundsSize) {
        // Content that fits has been padded to the view's size, so there is no range to divide by.
        // The result is 0 unless the content has been pushed below or left of its place.
        if (boundsSize <= viewSize + 0.001f) return viewMin > boundsMin + 0.001f ? 1.0f : 0.0f;
        // With a view of 400 starting at -400 and content of 1000 starting at -700, this is 300 /
        // 600 = 0.5.
        return (viewMin - boundsMin) / (boundsSize - viewSize);
    };
    return {axis(view_.xMin(), view_.width, bounds_.xMin(), bounds_.width),
            axis(view_.yMin(), view_.height, bounds_.yMin(), bounds_.height)};
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float viewMin = axis == 0 ? view_.xMin() : view_.yMin();
    float viewSize = axis == 0 ? view_.width : view_.height;
    float boundsMin = axis == 0 ? bounds_.xMin() : bounds_.yMin();
    float boundsSize = axis == 0 ? bounds_.width : bounds_.height;
    float hidden = boundsSize - viewSize;
    // Value 0 lines up the lower or left edges, 1 the upper or right ones. For a view of 400
    // starting at -400 and content of 1000, value 1 wants the content to start at -1000, so both
    // end at 0. The value is not limited to that range.
    float wantMin = viewMin - value * hidden;
    float shift = wantMin - boundsMin;
    engine::Vec2 p = c->anchoredPosition();
    (axis == 0 ? p.x : p.y) += shift;
    // Setting a position is not a fling.
    (axis == 0 ? velocity_.x : velocity_.y) = 0;
    // The axis is unlocked for the one call below, which would otherwise pin it, and then gets its
    // own setting back.
    bool was = axis == 0 ? horizontal : vertical;
    (axis == 0 ? horizontal : vertical) = true;
    SetContentAnchoredPosition(p);
    (axis == 0 ? horizontal : vertical) = was;
}

}  // namespace ui
