/*
 * Turns pointer and selection notifications into a tint on the target graphic. The handlers flip
 * flags and call RefreshState, which ranks those flags into one state and passes it to
 * DoStateTransition; that takes the colour from the ColorBlock and sets it on the graphic. Since
 * the state is worked out afresh from the flags, a release falls back to selected, highlighted or
 * normal by itself.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace ui {

engine::Color ColorBlock::For(SelectionState s) const {
    engine::Color c = normalColor;
    switch (s) {
        case SelectionState::Highlighted:
            c = highlightedColor;
            break;
        case SelectionState::Pressed:
            c = pressedColor;
            break;
        case SelectionState::Selected:
            c = selectedColor;
            break;
        case SelectionState::Disabled:
            c = disabledColor;
            break;
        default:
            break;
    }
    c = c * colorMultiplier;
    // Capped after the multiplier: a 0.78 channel doubled gives 1, not 1.56.
    return {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), std::min(c.a, 1.0f)};
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A press held while the control is switched off is forgotten, so switching it back on does
    // not show it pressed.
    if (!value) isPointerDown_ = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a selected control under the pointer shows Selected, and a held
    // one shows Pressed whether selected or not.
    if (!interactable_) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = engine::Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    // The flags are dropped here because a hover or press left over from before would show again
    // on the next enable.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    DoStateTransition(SelectionState::Normal);
}

void Selectable::RefreshState() {
    DoStateTransition(currentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
    // Built in code, the graphic may arrive after this component.
    if (!targetGraphic) targetGraphic = engine::Ref<Graphic>(GetComponent<Graphic>());
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // With the transition off, white replaces a tint set earlier.
    g->SetStateTint(transition == Transition::ColorTint ? colors.For(state) : engine::Color::white);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    isPointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    isPointerDown_ = false;
    RefreshState();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    RefreshState();
}

}  // namespace ui
