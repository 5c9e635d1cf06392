#include "platform/ui/utf8_text.h"

#include <algorithm>

namespace ui {

namespace {

// Decodes the code point at `pos`; its byte length in `len`, 0 when malformed.
char32_t Decode(std::string_view s, size_t pos, size_t& len) {
    len = 0;
    if (pos >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[pos]);
    size_t n;
    char32_t cp;
    if (b0 < 0x80) {
        len = 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (pos + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    len = n;
    return cp;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// Marks that belong to the character before them: combining accents, the vowel and final
// jamo of a Hangul syllable typed in parts, variation selectors and the zero-width joiner.
bool Combines(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F) || (cp >= 0x1160 && cp <= 0x11FF) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0x200D;
}

// The byte after the code point at `pos` (at least one byte on, even over bad bytes).
size_t NextCodePoint(std::string_view s, size_t pos) {
    size_t len;
    Decode(s, pos, len);
    return pos + (len ? len : 1);
}

}  // namespace

std::string Utf8Clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t len;
        char32_t cp = Decode(text, pos, len);
        if (len == 0) {
            ++pos;
            continue;
        }
        if (!IsControl(cp)) out.append(text.substr(pos, len));
        pos += len;
    }
    return out;
}

size_t NextCharStart(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    pos = NextCodePoint(text, pos);
    while (pos < text.size()) {
        size_t len;
        char32_t cp = Decode(text, pos, len);
        if (!len || !Combines(cp)) break;
        pos += len;
    }
    return std::min(pos, text.size());
}

size_t PrevCharStart(std::string_view text, size_t pos) {
    pos = std::min(pos, text.size());
    size_t start = 0;
    // Walk from the front: character starts depend on what came before.
    for (size_t at = 0; at < pos;) {
        size_t next = NextCharStart(text, at);
        if (next >= pos) return at;
        at = next;
        start = at;
    }
    return start;
}

size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (size_t at = 0; at < text.size(); at = NextCharStart(text, at)) ++n;
    return n;
}

size_t CharOffset(std::string_view text, size_t n) {
    size_t at = 0;
    for (size_t i = 0; i < n && at < text.size(); ++i) at = NextCharStart(text, at);
    return at;
}

}  // namespace ui
