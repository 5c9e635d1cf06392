/*
 * Marks the object the finger holds as entering or leaving the area and toggles the highlight
 * alongside. Entry takes effect at once, while the exit runs as a routine that can be replaced
 * while it waits.
 */
#include "world/objects/button_recycle_area.h"

#include "platform/core/app.h"
#include "world/objects/picking_object_source.h"
#include "world/objects/world_object.h"

void Button_RecycleArea::OnEnable() {
    if (goHighlight) goHighlight->SetActive(false);
}

WorldObject* Button_RecycleArea::HeldObject() {
    engine::App* app = engine::App::TryCurrent();
    PickingObjectSource* source = app ? app->FindObjectOfType<PickingObjectSource>() : nullptr;
    return source ? source->CurPickingObject() : nullptr;
}

void Button_RecycleArea::OnPointerEnter(ui::PointerEventData& /*data*/) {
    if (WorldObject* held = HeldObject()) held->EventCollsionEnter();
    if (goHighlight) goHighlight->SetActive(true);
}

void Button_RecycleArea::OnPointerExit(ui::PointerEventData& /*data*/) {
    // A second exit before the frame ends replaces the pending one, so a single routine is left to
    // clear the handle.
    if (coPointerExit) StopRoutine(coPointerExit);
    coPointerExit = StartRoutine(DoPointerExit());
    if (goHighlight) goHighlight->SetActive(false);
}

engine::Routine Button_RecycleArea::DoPointerExit() {
    co_await engine::EndOfFrame{};
    if (WorldObject* held = HeldObject()) held->EventCollsionExit();
    coPointerExit.Reset();
}
