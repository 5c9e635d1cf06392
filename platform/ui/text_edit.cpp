/*
 * Edits one line of text held with two byte offsets, the caret and the anchor; the bytes between
 * them are the selection. Text comes in through Utf8Clean, which drops control characters
 * (newlines too) and malformed bytes. Offsets then step by NextCharStart and PrevCharStart, so a
 * letter and its combining marks move and go as one.
 */
#include "platform/ui/text_edit.h"

#include "platform/ui/utf8_text.h"

namespace ui {

void TextEdit::Reset(std::string_view text, int characterLimit) {
    std::string clean = Utf8Clean(text);
    // The limit counts characters while resize takes bytes, so CharOffset converts; 0 or less
    // means no limit.
    if (characterLimit > 0) clean.resize(CharOffset(clean, size_t(characterLimit)));
    text_ = std::move(clean);
    caret_ = anchor_ = text_.size();
}

void TextEdit::MoveTo(size_t pos, bool extend) {
    pos = std::min(pos, text_.size());
    // A position inside a character means the start of that character.
    if (pos < text_.size() && NextCharStart(text_, PrevCharStart(text_, pos)) != pos) {
        pos = PrevCharStart(text_, pos);
    }
    caret_ = pos;
    if (!extend) anchor_ = pos;
}

void TextEdit::EraseSelection() {
    size_t a = selectionStart(), b = selectionEnd();
    text_.erase(a, b - a);
    caret_ = anchor_ = a;
}

bool TextEdit::Insert(std::string_view typed, int characterLimit) {
    std::string clean = Utf8Clean(typed);
    // Input that cleans to nothing keeps the selection and counts as fully typed.
    if (clean.empty()) return true;
    EraseSelection();
    // Whole characters, as long as the result fits: counted in the joined text, so an accent
    // typed after its letter takes no room of its own.
    size_t take = 0;
    for (size_t next = NextCharStart(clean, 0); take < clean.size();
         next = NextCharStart(clean, next)) {
        if (characterLimit > 0) {
            // With "abc" and a limit of 3, a combining accent after the c still gives 3
            // characters, so it goes in.
            std::string joined = text_;
            joined.insert(caret_, clean, 0, next);
            if (CharCount(joined) > size_t(characterLimit)) break;
        }
        take = next;
    }
    text_.insert(caret_, clean, 0, take);
    caret_ = anchor_ = caret_ + take;
    return take == clean.size();
}

void TextEdit::Backspace() {
    if (hasSelection()) return EraseSelection();
    if (caret_ == 0) return;
    size_t from = PrevCharStart(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = anchor_ = from;
}

void TextEdit::Delete() {
    if (hasSelection()) return EraseSelection();
    // At the end of the text NextCharStart returns the size, so nothing is erased.
    size_t to = NextCharStart(text_, caret_);
    text_.erase(caret_, to - caret_);
    anchor_ = caret_;
}

void TextEdit::Left(bool extend) {
    if (hasSelection() && !extend) return MoveTo(selectionStart(), false);
    MoveTo(PrevCharStart(text_, caret_), extend);
}

void TextEdit::Right(bool extend) {
    if (hasSelection() && !extend) return MoveTo(selectionEnd(), false);
    MoveTo(NextCharStart(text_, caret_), extend);
}

}  // namespace ui
