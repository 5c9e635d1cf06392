/*
 * Opens fonts on demand and keeps each handle by file, size and bold style, so labels share them.
 * For starts with Primary and moves to Fallback when a character is missing; both go through Open,
 * which starts SDL_ttf on first use. The handles belong to the library and are closed in its
 * destructor, so callers must neither close them nor keep them longer.
 */
#include "platform/ui/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace ui {

namespace {
const char* kQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
const char* kQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Decodes one UTF-8 code point at `i`, advancing it; invalid bytes read as U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of bytes that follow: 110xxxxx one, 1110xxxx two, 11110xxx
    // three. Anything else from 0x80 up is no valid start.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives U+00E9.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // Skips the lead byte only, so the byte that broke the sequence is decoded afresh.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}
}  // namespace

FontLibrary& FontLibrary::Current() {
    engine::App& app = engine::App::Current();
    if (auto* f = app.Get<FontLibrary>()) return *f;
    return app.Add<FontLibrary>(std::make_unique<FontLibrary>());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        // Null entries are remembered failures. Fonts must be closed before TTF_Quit.
        if (font) TTF_CloseFont(font);
    }
    // TTF keeps a count of its inits; this one is ours to release.
    if (initOk_) TTF_Quit();
}

bool FontLibrary::Init() {
    if (!initTried_) {
        // Set before the attempt, so a failed start is logged once and not retried.
        initTried_ = true;
        initOk_ = TTF_Init() == 0;
        if (!initOk_)
            engine::LogError(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
    }
    return initOk_;
}

// Stays false until a first Open has tried to start SDL_ttf.
bool FontLibrary::available() const {
    return initOk_;
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize, bool boldStyle) {
    if (!Init()) return nullptr;
    // The style is set on the handle itself, so the bold and plain uses of one file need separate
    // entries.
    auto key = std::make_tuple(file, pixelSize, boldStyle);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font && boldStyle) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;  // a failure is remembered too, so it is tried once
    return font;
}

TTF_Font* FontLibrary::Primary(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (TTF_Font* f = Open(bold ? kQuicksandBold : kQuicksand, pixelSize, false)) return f;
    // Without the bold file, the medium face with an applied bold style is preferred to DejaVu.
    if (bold) {
        if (TTF_Font* f = Open(kQuicksand, pixelSize, true)) return f;
    }
    return Fallback(pixelSize, bold);
}

TTF_Font* FontLibrary::Fallback(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (TTF_Font* f = Open(bold ? kDejaVuBold : kDejaVu, pixelSize, false)) return f;
    return bold ? Open(kDejaVu, pixelSize, true) : nullptr;
}

TTF_Font* FontLibrary::For(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* primary = Primary(pixelSize, bold);
    if (!primary) return nullptr;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodePoint(utf8, i);
        // Control characters such as newline need no glyph and must not force the fallback.
        if (cp < 0x20) continue;
        if (!TTF_GlyphIsProvided32(primary, cp)) {
            TTF_Font* fb = Fallback(pixelSize, bold);
            // The whole string changes font at the first missing character, so one label never
            // mixes faces.
            return fb ? fb : primary;
        }
    }
    return primary;
}

}  // namespace ui
