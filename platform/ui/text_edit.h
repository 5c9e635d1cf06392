#pragma once
// The editing of one line of text: a caret and a selection (byte offsets at character starts),
// typing that replaces the selection and respects a character limit, deleting either side of
// the caret, and moving it by character or to either end, optionally extending the selection.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

class TextEdit {
public:
    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }  // the selection's other end; = caret: none
    bool hasSelection() const { return caret_ != anchor_; }
    size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }

    // Replaces the text (cleaned, cut to the limit); the caret goes to the end.
    void Reset(std::string_view text, int characterLimit);
    // Places the caret at `pos` (moved back to a character start); `extend` keeps the anchor.
    void MoveTo(size_t pos, bool extend);

    // Types `typed` over the selection. Only whole characters that fit under the limit go in;
    // false when some did not.
    bool Insert(std::string_view typed, int characterLimit);
    void Backspace();  // the selection, else the character before the caret
    void Delete();     // the selection, else the character after it

    // Without `extend`, a selection collapses to the side the caret moves to.
    void Left(bool extend);
    void Right(bool extend);
    void Home(bool extend) { MoveTo(0, extend); }
    void End(bool extend) { MoveTo(text_.size(), extend); }

private:
    void EraseSelection();

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

}  // namespace ui
