/*
 * Runs a one-line text field: pointer events, selection changes and per-frame input drive a
 * TextEdit, and the label, placeholder, caret and selection images are brought in line with it.
 * Focus gates the editing: keys and drags have an effect only between ActivateInputField and
 * DeactivateInputField, which reports the final text. When the text changes, Refresh updates the
 * label before listeners are told, and it finishes with PlaceCaret because caret positions are
 * measured on the label. The blink timer advances only with focus, while a shake runs to its end
 * without it.
 */
#include "platform/ui/input_field.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/utf8_text.h"

namespace ui {

namespace {
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakePixels = 6;
constexpr float kBlinkSeconds = 1.0f;  // one on-off cycle

// The key went down this frame or the system repeats it while held.
bool Pressed(const engine::Input& input, engine::KeyCode key) {
    return input.GetKeyDown(key) || input.GetKeyRepeated(key);
}
}  // namespace

// Goes through the event system's selection, so a field activated by a direct ActivateInputField
// call, without being selected, is not reported here.
InputField* InputField::Focused() {
    EventSystem* es = EventSystem::current();
    engine::SceneObject* selected = es ? es->selectedObject() : nullptr;
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

void InputField::SetText(std::string value) {
    Apply(std::move(value), true);
}

// Compares the stored text before and after Reset, not the argument, because the limit is applied
// inside Reset. A value that leaves the stored text unchanged neither refreshes the label nor
// notifies.
void InputField::Apply(std::string value, bool notify) {
    const std::string before = edit_.text();
    edit_.Reset(value, characterLimit);
    if (edit_.text() == before) return;
    Refresh();
    if (notify) onValueChanged.Invoke(edit_.text());
}

std::string InputField::selectedText() const {
    return edit_.text().substr(edit_.selectionStart(),
                               edit_.selectionEnd() - edit_.selectionStart());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

// Ends a running edit first, so disabling a focused field also fires onEndEdit. A shake is cut
// short by putting the label back at its rest position; otherwise the label could stay where the
// last swing left it.
void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
    if (shakeLeft_ > 0) {
        shakeLeft_ = 0;
        if (RectTransform* rt = textComponent ? textComponent->rectTransform() : nullptr)
            rt->SetAnchoredPosition(shakeRest_);
    }
    Selectable::OnDisable();
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        // What a player types is shown as typed, never read as markup.
        t->supportRichText = false;
        t->SetText(edit_.text());
    }
    // Depends on the text alone: focusing an empty field keeps the placeholder visible.
    if (Graphic* p = placeholder.get()) p->SetEnabled(edit_.text().empty());
    PlaceCaret();
}

// Creates the image on first use and reuses it afterwards. The label must exist, which PlaceCaret
// checks before calling. Raycasts are turned off so the overlay does not take presses meant for
// the field, and the colour is set on each call so that changes to the configured colours show.
Image* InputField::Overlay(engine::Ref<Image>& slot, const char* name, engine::Color color) {
    if (!slot) {
        engine::SceneObject* o = CreateUIObject(name, textComponent->sceneObject());
        Image* img = o->AddComponent<Image>();
        img->raycastTarget = false;
        slot = engine::Ref<Image>(img);
    }
    slot->color = color;
    return slot.get();
}

void InputField::PlaceCaret() {
    Text* t = textComponent.get();
    if (!focused_ || !t) {
        if (caret_) caret_->sceneObject()->SetActive(false);
        if (selection_) selection_->sceneObject()->SetActive(false);
        return;
    }
    RectTransform* textRect = t->rectTransform();
    if (!textRect) return;
    const float height = float(t->fontSize) * 1.1f;
    const float y = t->EndOfTextLocal().y;
    // Overlays live in the label's space, anchored to its pivot point.
    auto place = [&](Image* img, float x0, float x1, bool show) {
        engine::SceneObject* o = img->sceneObject();
        o->SetActive(show);
        RectTransform* rt = RectOf(o);
        if (!rt) return;
        // With both anchors on one point the size delta is the full size. The pivot at the left
        // middle makes x0 the left edge and y the vertical centre.
        rt->SetAnchors({textRect->pivot()}, {textRect->pivot()});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({x1 - x0, height});
        rt->SetAnchoredPosition({x0, y});
    };
    const float caretX = t->CaretXLocal(edit_.caret());
    // Visible during the first half of each cycle: a blink_ of 1.3 leaves 0.3 and shows the caret,
    // 1.7 leaves 0.7 and hides it. Setting blink_ to 0 therefore shows the caret at once.
    const bool blinkOn = std::fmod(blink_, kBlinkSeconds) < kBlinkSeconds / 2;
    place(Overlay(caret_, "caret", caretColor), caretX, caretX + 2, blinkOn);
    // The selection image is not created until something is first selected; from then on this
    // branch also runs without a selection, to hide it.
    if (edit_.hasSelection() || selection_) {
        float a = t->CaretXLocal(edit_.selectionStart());
        float b = t->CaretXLocal(edit_.selectionEnd());
        place(Overlay(selection_, "selection", selectionColor), a, b, edit_.hasSelection());
    }
}

// Does nothing when already focused, so the several paths that lead here (select, press, click)
// start one session. It does not select the object in the event system; the caret goes to the end
// of the text.
void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    blink_ = 0;
    edit_.End(false);
    if (engine::Input* input = engine::Input::Current()) {
        engine::Rect area;
        ScreenRectOf(sceneObject(), area);
        // A phone shows its keyboard; an input method puts its window by the field.
        input->StartTextInput(area.position(), area.size());
    }
    PlaceCaret();
}

// Clears focused_ before the event fires, so a listener sees the field as unfocused and a nested
// call returns at once instead of firing onEndEdit twice. Moving to the caret without extending
// drops the selection.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    edit_.MoveTo(edit_.caret(), false);
    if (engine::Input* input = engine::Input::Current()) input->StopTextInput();
    PlaceCaret();
    onEndEdit.Invoke(edit_.text());
}

// Falls back to the current caret when there is no label or the point cannot be converted, so a
// press or drag then leaves the caret where it is.
size_t InputField::OffsetAt(const PointerEventData& e) {
    Text* t = textComponent.get();
    RectTransform* rt = t ? t->rectTransform() : nullptr;
    engine::Vec2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   rt, e.position, PressEventCamera(e), local))
        return edit_.caret();
    // The character boundary nearest the finger.
    const std::string& s = edit_.text();
    size_t best = 0;
    float bestGap = std::fabs(t->CaretXLocal(0) - local.x);
    // Walks the character boundaries up to and including the end of the text. With boundaries at x
    // 0, 10 and 20 and a press at 14, the gaps are 14, 4 and 6, so the middle one wins; on a tie
    // the earlier one stays.
    for (size_t at = NextCharStart(s, 0); at <= s.size(); at = NextCharStart(s, at)) {
        float gap = std::fabs(t->CaretXLocal(at) - local.x);
        if (gap < bestGap) best = at, bestGap = gap;
        if (at == s.size()) break;
    }
    return best;
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != InputButton::Left || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedObject(sceneObject());
    // Covers the case where selecting did not activate the field, for instance when there is no
    // event system.
    if (!focused_) ActivateInputField();
    engine::Input* input = engine::Input::Current();
    bool shift = input && (input->GetKey(engine::KeyCode::LeftShift) ||
                           input->GetKey(engine::KeyCode::RightShift));
    // Must follow activation, which moves the caret to the end and would overwrite the pressed
    // position. With Shift the old anchor stays and the selection grows to the press.
    edit_.MoveTo(OffsetAt(e), shift);
    blink_ = 0;
    PlaceCaret();
}

void InputField::OnPointerClick(PointerEventData& e) {
    // After a normal press the field is already focused, so this keeps the caret the press placed.
    if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnBeginDrag(PointerEventData& e) {
    OnDrag(e);
}

void InputField::OnDrag(PointerEventData& e) {
    if (!focused_ || e.button != InputButton::Left) return;
    edit_.MoveTo(OffsetAt(e), true);  // the press placed the anchor
    blink_ = 0;
    PlaceCaret();
}

void InputField::OnEndDrag(PointerEventData&) {}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

bool InputField::EditFromInput() {
    engine::Input* input = engine::Input::Current();
    if (!input) return false;
    using engine::KeyCode;
    const std::string before = edit_.text();
    const size_t caret = edit_.caret(), anchor = edit_.anchor();
    // The rest position is taken only when no shake is running; taken during one, it would record
    // a swung position and the label would drift. A further refusal just restarts the timer.
    if (!input->inputString().empty() && !edit_.Insert(input->inputString(), characterLimit)) {
        // Said, not silently cut: the field shakes and listeners hear it.
        if (shakeLeft_ <= 0 && textComponent && textComponent->rectTransform())
            shakeRest_ = textComponent->rectTransform()->anchoredPosition();
        shakeLeft_ = kShakeSeconds;
        onCharacterLimitReached.Invoke();
    }
    const bool shift = input->GetKey(KeyCode::LeftShift) || input->GetKey(KeyCode::RightShift);
    if (Pressed(*input, KeyCode::Backspace)) edit_.Backspace();
    if (Pressed(*input, KeyCode::Delete)) edit_.Delete();
    if (Pressed(*input, KeyCode::LeftArrow)) edit_.Left(shift);
    if (Pressed(*input, KeyCode::RightArrow)) edit_.Right(shift);
    if (Pressed(*input, KeyCode::Home) || Pressed(*input, KeyCode::UpArrow)) edit_.Home(shift);
    if (Pressed(*input, KeyCode::End) || Pressed(*input, KeyCode::DownArrow)) edit_.End(shift);
    // Restarts the blink so the caret stays visible while it is being moved.
    if (edit_.caret() != caret || edit_.anchor() != anchor) blink_ = 0;
    return edit_.text() != before;
}

void InputField::UpdateShake() {
    if (shakeLeft_ <= 0) return;
    RectTransform* rt = textComponent ? textComponent->rectTransform() : nullptr;
    // Counts down even without a label, so isShaking() still turns false.
    shakeLeft_ -= engine::Time::unscaledDeltaTime();
    if (!rt) return;
    if (shakeLeft_ <= 0) {
        rt->SetAnchoredPosition(shakeRest_);
        return;
    }
    // Three quick swings that die away.
    const float t = 1 - shakeLeft_ / kShakeSeconds;
    // The sine makes three full periods as t goes from 0 to 1, while the factor 1 - t shrinks
    // them. With 0.275 s left, t is 1/12, the sine is 1 and the shift is 6 * 11/12 = 5.5.
    const float dx = kShakePixels * (1 - t) * std::sin(t * 6 * 3.14159265f);
    rt->SetAnchoredPosition({shakeRest_.x + dx, shakeRest_.y});
}

void InputField::Update() {
    UpdateShake();
    if (!focused_) return;
    // Remembered so that a pure caret move, for which EditFromInput returns false, still
    // repositions the overlays.
    const size_t caret = edit_.caret(), anchor = edit_.anchor();
    blink_ += engine::Time::unscaledDeltaTime();
    if (EditFromInput()) {
        Refresh();
        onValueChanged.Invoke(edit_.text());
    } else if (edit_.caret() != caret || edit_.anchor() != anchor) {
        PlaceCaret();
    } else if (caret_) {
        // Only the blink: no measuring.
        caret_->sceneObject()->SetActive(std::fmod(blink_, kBlinkSeconds) < kBlinkSeconds / 2);
    }
    // Handled after the typing, so text entered in the same frame is part of what onEndEdit
    // reports.
    engine::Input* input = engine::Input::Current();
    if (input && input->GetKeyDown(engine::KeyCode::Return)) {
        if (EventSystem* es = EventSystem::current(); es && es->selectedObject() == sceneObject()) {
            es->SetSelectedObject(nullptr);  // deselecting ends the edit
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::LateUpdate() {
    // Escape ends the edit after the frame's updates, so the game's back key, which reads
    // Escape in its own update, still sees the field focused and leaves the screen alone.
    engine::Input* input = engine::Input::Current();
    if (!focused_ || !input || !input->GetKeyDown(engine::KeyCode::Escape)) return;
    if (EventSystem* es = EventSystem::current(); es && es->selectedObject() == sceneObject()) {
        es->SetSelectedObject(nullptr);
    } else {
        DeactivateInputField();
    }
}

}  // namespace ui
