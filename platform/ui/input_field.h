#pragma once
// A one-line text entry: a press focuses it, typed text and backspace edit it (up to the
// character limit), Return or a press elsewhere ends the edit. The label shows the text, the
// placeholder shows while it is empty, and a caret shows while focused.
#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace ui {

class Text;
class Image;

class InputField : public Selectable, public IPointerClickHandler {
public:
    // Configured fields.
    engine::Ref<Text> textComponent;
    engine::Ref<Graphic> placeholder;
    int characterLimit = 0;  // characters (not bytes); 0: no limit
    engine::Color caretColor{0.2f, 0.2f, 0.2f, 1};
    engine::Event<std::string> onValueChanged;
    engine::Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; onValueChanged fires when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(std::string value, bool notify);
    void Refresh();
    void PlaceCaret();

    std::string text_;
    bool focused_ = false;
    engine::Ref<Image> caret_;
};

// Code points in a UTF-8 text.
size_t Utf8Length(const std::string& s);
// The first `n` code points.
std::string Utf8Prefix(const std::string& s, size_t n);
// Without its last code point.
std::string Utf8DropLast(const std::string& s);

}  // namespace ui
