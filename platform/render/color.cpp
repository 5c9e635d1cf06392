/*
 * Reads a hex colour string into a float colour, two digits to a byte.
 */
#include "platform/render/color.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParseHtmlColor(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Six digits leave the alpha at 255: ff8000 gives 255, 128, 0, 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        // A bad digit leaves out untouched, as it is written only at the end.
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = ToColor(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
    return true;
}

}  // namespace engine
