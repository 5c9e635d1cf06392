#pragma once
// A scroll view: drag its content inside a viewport that clips it, with inertia after the
// finger lets go and either elastic or clamped edges. Positions count in the viewport's units.
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/render/rect.h"
#include "platform/ui/event_interfaces.h"

namespace ui {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Configured fields.
    engine::Ref<RectTransform> content;
    engine::Ref<RectTransform> viewport;  // null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;
    engine::Event<engine::Vec2> onValueChanged;

    engine::Vec2 velocity() const { return velocity_; }
    void SetVelocity(engine::Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    // 0..1 per axis: (0, 0) the content's lower-left corner shows, (0, 1) its top.
    engine::Vec2 normalizedPosition();
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    // The viewport's rect and the content's bounds, both in the viewport's space.
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The content is only ever seen through the viewport: a mask on it, unless it has a clip.
    void ClipToViewport();
    void UpdateBounds();
    engine::Vec2 CalculateOffset(engine::Vec2 delta) const;
    void SetContentAnchoredPosition(engine::Vec2 p);
    void SetNormalizedPosition(float value, int axis);
    void NotifyIfMoved();

    engine::Rect view_, bounds_;
    engine::Vec2 velocity_;
    engine::Vec2 pointerStart_, contentStart_, prevPosition_;
    bool dragging_ = false;
    bool havePrev_ = false;
};

}  // namespace ui
