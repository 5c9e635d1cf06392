#include "platform/ui/input_field.h"

#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ui {

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Utf8Prefix(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

std::string Utf8DropLast(const std::string& s) {
    if (s.empty()) return s;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return s.substr(0, i);
}

void InputField::SetText(std::string value) {
    Apply(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
    Apply(std::move(value), false);
}

void InputField::Apply(std::string value, bool notify) {
    if (characterLimit > 0 && Utf8Length(value) > size_t(characterLimit)) {
        value = Utf8Prefix(value, size_t(characterLimit));
    }
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* t = textComponent.get();
    if (!focused_ || !t) {
        if (caret_) caret_->sceneObject()->SetActive(false);
        return;
    }
    if (!caret_) {
        engine::SceneObject* o = CreateUIObject("caret", t->sceneObject());
        Image* img = o->AddComponent<Image>();
        img->raycastTarget = false;
        caret_ = engine::Ref<Image>(img);
    }
    caret_->color = caretColor;
    engine::SceneObject* o = caret_->sceneObject();
    o->SetActive(true);
    RectTransform* rt = RectOf(o);
    RectTransform* textRect = t->rectTransform();
    if (!rt || !textRect) return;
    engine::Vec2 end = t->EndOfTextLocal();
    // The caret lives in the label's space: anchored to its pivot point.
    rt->SetAnchors({textRect->pivot()}, {textRect->pivot()});
    rt->SetSizeDelta({2, float(t->fontSize) * 1.1f});
    rt->SetAnchoredPosition({end.x + 1, end.y});
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    PlaceCaret();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != InputButton::Left || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(sceneObject());
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::Update() {
    if (!focused_) return;
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    std::string next = text_;
    for (unsigned char c : input->inputString()) {
        // Control characters never reach the text; the keys below handle what they mean.
        if (c < 0x20 || c == 0x7F) continue;
        next += static_cast<char>(c);
    }
    if (input->GetKeyDown(engine::KeyCode::Backspace)) next = Utf8DropLast(next);
    if (next != text_) SetText(next);
    if (input->GetKeyDown(engine::KeyCode::Return)) {
        if (EventSystem* es = EventSystem::current();
            es && es->currentSelectedGameObject() == sceneObject()) {
            es->SetSelectedGameObject(nullptr);  // deselecting ends the edit
        } else {
            DeactivateInputField();
        }
    }
}

}  // namespace ui
