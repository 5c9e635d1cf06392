#pragma once
// A pressable control: a click (press and release on it, without dragging off) raises onClick.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    engine::Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // The same as a click, for code and keys.
    void Press();
};

}  // namespace ui
