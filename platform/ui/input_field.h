#pragma once
// A one-line text entry. A press focuses it and puts the caret under the finger; a drag
// selects; typed text (the window's text input, so keyboard layouts and input methods work)
// replaces the selection at the caret; Left/Right/Home/End move the caret, with Shift they
// select; Backspace and Delete remove the selection or the character either side. Text is
// UTF-8 throughout and never cut inside a character. Typing past the character limit leaves
// the text as it is and shakes the field. Return, Escape or a press elsewhere ends the edit.
#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_edit.h"

namespace ui {

class Text;
class Image;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Configured fields.
    engine::Ref<Text> textComponent;
    engine::Ref<Graphic> placeholder;
    int characterLimit = 0;  // characters (not bytes); 0: no limit
    engine::Color caretColor{0.2f, 0.2f, 0.2f, 1};
    engine::Color selectionColor{0.35f, 0.6f, 1.0f, 0.4f};
    engine::Event<std::string> onValueChanged;
    engine::Event<std::string> onEndEdit;
    // Typed text met the character limit (the field shakes as well).
    engine::Event<> onCharacterLimitReached;

    // The field being edited now (the event system's selection, focused), or null: while one
    // is, Escape and Backspace belong to it rather than to the game.
    static InputField* Focused();

    const std::string& text() const { return edit_.text(); }
    // Cleaned and cut to the limit; onValueChanged fires when the text changes.
    void SetText(std::string value);
    bool isFocused() const { return focused_; }

    // Byte offsets at character starts; caretPosition() == selectionAnchor(): no selection.
    size_t caretPosition() const { return edit_.caret(); }
    size_t selectionAnchor() const { return edit_.anchor(); }
    std::string selectedText() const;
    bool isShaking() const { return shakeLeft_ > 0; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Apply(std::string value, bool notify);
    // Runs one frame's typing and keys; true when the text changed.
    bool EditFromInput();
    void Refresh();
    void PlaceCaret();
    void UpdateShake();
    // The character start nearest a screen point, in the label.
    size_t OffsetAt(const PointerEventData& e);
    Image* Overlay(engine::Ref<Image>& slot, const char* name, engine::Color color);

    TextEdit edit_;
    bool focused_ = false;
    engine::Ref<Image> caret_;
    engine::Ref<Image> selection_;
    float blink_ = 0;
    float shakeLeft_ = 0;
    engine::Vec2 shakeRest_;  // the label's place while it shakes
};

}  // namespace ui
