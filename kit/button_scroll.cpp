/*
 * Reroutes a button's pointer notifications: release does nothing, a click raises eventOnClick,
 * and an exit reaches the base handlers only while the button is interactable.
 */
#include "kit/button_scroll.h"

#include "platform/ui/pointer_event_data.h"

namespace Tavokit {

void ButtonScroll::OnPointerUp(ui::PointerEventData& /*e*/) {}

void ButtonScroll::OnPointerClick(ui::PointerEventData& /*e*/) { eventOnClick.Invoke(); }

void ButtonScroll::OnPointerExit(ui::PointerEventData& e) {
    if (!interactable()) return;
    ui::Selectable::OnPointerExit(e);
    if (!e.dragging) ui::Button::OnPointerClick(e);
}

}  // namespace Tavokit
