/*
 * Turns a left click into onClick through Press, which ignores non-interactable buttons.
 */
#include "platform/ui/button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace ui
