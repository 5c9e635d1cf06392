#pragma once
// UTF-8 for text a player types: what counts as one character (a code point with the marks
// that combine with it, so an accent typed as its own code point stays with its letter), and
// cleaning text that arrives from outside.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Valid UTF-8 of printable characters only: malformed bytes, overlong forms, surrogates and
// control characters are dropped.
std::string Utf8Clean(std::string_view text);

// Byte offset of the character start after / before `pos` (clamped to 0 and the size).
size_t NextCharStart(std::string_view text, size_t pos);
size_t PrevCharStart(std::string_view text, size_t pos);
// Characters in the text.
size_t CharCount(std::string_view text);
// The byte offset where character `n` starts (the size when there are fewer).
size_t CharOffset(std::string_view text, size_t n);

}  // namespace ui
