/*
 * Declares one abstract interface per pointer or selection notification, so a component opts in by
 * inheriting just those it wants. The templates in execute_events.h find them with dynamic_cast on
 * each component and call the one method.
 */
#pragma once
// The pointer notifications a component can take: implement the interface and the event
// system finds the component on the hit object or its nearest ancestor that has one.
#include "platform/ui/pointer_event_data.h"

namespace ui {

// Inherited virtually, so a component with several handlers, such as ColorPicker with three, has a
// single EventHandler base.
class EventHandler {
public:
    virtual ~EventHandler() = default;
};

class IPointerEnterHandler : public virtual EventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual EventHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual EventHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual EventHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual EventHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// A handler may change the event here; ColorPicker clears useDragThreshold.
class IInitializePotentialDragHandler : public virtual EventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual EventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual EventHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual EventHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual EventHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual EventHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
// EventSystem stores the new selection before this call, so selectedObject() already returns the
// new object.
class ISelectHandler : public virtual EventHandler {
public:
    virtual void OnSelect() = 0;
};
// Runs while selectedObject() still returns the old object; calls to SetSelectedObject on that
// event system from here are ignored.
class IDeselectHandler : public virtual EventHandler {
public:
    virtual void OnDeselect() = 0;
};

}  // namespace ui
