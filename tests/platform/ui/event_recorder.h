#pragma once
// A component that writes every pointer notification it hears into a shared log, as
// "name:kind", with the drag flag when a drag notification arrives.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/event_interfaces.h"

namespace uitest {

class EventRecorder : public engine::Component,
                      public ui::IPointerEnterHandler,
                      public ui::IPointerExitHandler,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IPointerClickHandler,
                      public ui::IBeginDragHandler,
                      public ui::IDragHandler,
                      public ui::IEndDragHandler,
                      public ui::IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    bool draggingSeenInDrag = false;

    void OnPointerEnter(ui::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(ui::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(ui::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(ui::PointerEventData& e) override {
        draggingSeenInDrag = e.dragging;
        // Repeated drags collapse into one entry; how many frames a drag spans is not the point.
        if (log && !log->empty() && log->back() == name() + ":drag") return;
        Note("drag");
    }
    void OnEndDrag(ui::PointerEventData&) override { Note("end-drag"); }
    void OnDrop(ui::PointerEventData&) override { Note("drop"); }

private:
    void Note(const char* kind) {
        if (log) log->push_back(name() + ":" + kind);
    }
};

// Only hover notifications: a drop target in front of a draggable.
class HoverRecorder : public engine::Component,
                      public ui::IPointerEnterHandler,
                      public ui::IPointerExitHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(ui::PointerEventData&) override { log->push_back(name() + ":enter"); }
    void OnPointerExit(ui::PointerEventData&) override { log->push_back(name() + ":exit"); }
};

}  // namespace uitest
