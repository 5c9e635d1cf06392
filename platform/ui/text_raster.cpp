/*
 * Turns styled runs into positioned lines and, on request, pixels. LayOutText splits each run into
 * tokens, measures them and gathers them as pieces of a line, closing the line at a newline or
 * when the next word would pass the wrap width. A second pass stacks the lines vertically and
 * aligns them once the block's width is known. Drawing comes last, because the pixel buffer needs
 * the final size and each piece needs its line's baseline.
 */
#include "platform/ui/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/font_library.h"

namespace ui {

namespace {

struct Piece {
    std::string text;
    TextStyle style;
    TTF_Font* font = nullptr;
    int width = 0;
    // Pixels from the line's left edge, set by AddPiece from the width gathered so far.
    int x = 0;
};

struct LineBuild {
    std::vector<Piece> pieces;
    int width = 0;
    // The largest values among the line's pieces, so mixed sizes share one baseline; descent is
    // kept positive.
    int ascent = 0, descent = 0, skip = 0;
};

// Returns 0 for a null font, an empty string or a failed measurement, so such a token takes no
// width.
int Measure(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Words and the spaces after them stay together when measured, so a line breaks only at
// spaces and explicit newlines.
void Tokenise(const std::string& text, std::vector<std::string>& out) {
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            out.push_back("\n");
            cur.clear();
        } else if (c == ' ') {
            cur += c;
            // Only the last space of a group closes the token: "a  b" gives "a  " and "b".
            if (i + 1 < text.size() && text[i + 1] != ' ') {
                out.push_back(cur);
                cur.clear();
            }
        } else if (c != '\r') {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
}

// Closes the line and leaves a fresh one in its place. A line without pieces takes its metrics
// from emptyFont, so a blank line keeps its height; SDL_ttf reports descent as negative, hence the
// sign change.
void Finish(LineBuild& line, std::vector<LineBuild>& lines, TTF_Font* emptyFont) {
    if (line.pieces.empty() && emptyFont) {
        line.ascent = TTF_FontAscent(emptyFont);
        line.descent = -TTF_FontDescent(emptyFont);
        line.skip = TTF_FontLineSkip(emptyFont);
    }
    lines.push_back(std::move(line));
    line = LineBuild{};
}

void AddPiece(LineBuild& line, Piece p) {
    p.x = line.width;
    line.width += p.width;
    line.ascent = std::max(line.ascent, TTF_FontAscent(p.font));
    line.descent = std::max(line.descent, -TTF_FontDescent(p.font));
    line.skip = std::max(line.skip, TTF_FontLineSkip(p.font));
    // Merge with the previous piece of the same style, so a line renders in few calls.
    if (!line.pieces.empty() && line.pieces.back().style == p.style &&
        line.pieces.back().font == p.font) {
        line.pieces.back().text += p.text;
        // line.width already includes the new piece: one 30 wide at x 0 joined by one 12 wide
        // becomes 42 - 0 = 42.
        line.pieces.back().width = line.width - line.pieces.back().x;
        return;
    }
    line.pieces.push_back(std::move(p));
}

// Copies glyph pixels at (dx, dy), skipping those outside the raster. Where pieces overlap, the
// pixel with the higher alpha wins instead of being blended, so a transparent edge cannot erase a
// neighbour's glyph.
void Composite(const SDL_Surface* src, int dx, int dy, TextRaster& out) {
    const auto* px = static_cast<const uint8_t*>(src->pixels);
    for (int y = 0; y < src->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= out.height) continue;
        const uint8_t* row = px + y * src->pitch;
        for (int x = 0; x < src->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= out.width) continue;
            const uint8_t* p = row + x * 4;  // RGBA32: bytes r, g, b, a
            engine::Color32& d = out.pixels[size_t(ty) * out.width + tx];
            if (p[3] > d.a) d = {p[0], p[1], p[2], p[3]};
        }
    }
}

}  // namespace

TextRaster LayOutText(const std::vector<TextRun>& runs, const TextLayoutSettings& s, bool draw) {
    TextRaster out;
    FontLibrary& fonts = FontLibrary::Current();
    // Rounds to whole pixels, at least 1: size 14 at scale 1.5 is 21.
    auto px = [&](int size) { return std::max(1, int(std::lround(size * s.scale))); };
    TTF_Font* baseFont = fonts.Primary(px(runs.empty() ? 14 : runs.front().style.size), false);
    if (!baseFont) return out;

    std::vector<LineBuild> lines;
    LineBuild line;
    std::vector<std::string> tokens;
    for (const TextRun& run : runs) {
        tokens.clear();
        Tokenise(run.text, tokens);
        for (const std::string& tok : tokens) {
            if (tok == "\n") {
                Finish(line, lines, fonts.Primary(px(run.style.size), run.style.bold));
                continue;
            }
            TTF_Font* f = fonts.For(tok, px(run.style.size), run.style.bold);
            if (!f) continue;
            int w = Measure(f, tok);
            // Trailing spaces may hang past the edge; a word that does not fit starts a line.
            std::string word = tok;
            while (!word.empty() && word.back() == ' ') word.pop_back();
            // With a wrap width of 100 and 70 used, "cat " at 34 still fits if "cat" alone is 28,
            // since 98 is within the limit.
            int wordW = word.size() == tok.size() ? w : Measure(f, word);
            // The check for pieces lets a word wider than the wrap width stay whole on its own
            // line without an empty line before it.
            if (s.wrapWidth > 0 && !line.pieces.empty() && line.width + wordW > s.wrapWidth) {
                Finish(line, lines, nullptr);
            }
            AddPiece(line, Piece{tok, run.style, f, w, 0});
        }
    }
    Finish(line, lines, baseFont);
    // An empty last line only counts when the text ended with a newline.
    if (lines.size() > 1 && lines.back().pieces.empty() &&
        !(runs.size() && !runs.back().text.empty() && runs.back().text.back() == '\n')) {
        lines.pop_back();
    }

    float top = 0;
    int width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line is as tall as its glyphs; later ones add their skip times the spacing.
        // With ascent 15, descent 5 and skip 24, the second line has h 24 and its top at 20 + 24 -
        // 20 = 24, so equal lines have baselines one skip apart.
        float h = i == 0 ? float(lines[i].ascent + lines[i].descent)
                         : float(lines[i].skip) * s.lineSpacing;
        // The first line is kept whatever the limit, and half a pixel of slack absorbs rounding.
        if (s.maxHeight > 0 && i > 0 && top + h > s.maxHeight + 0.5f) break;
        float lineTop = i == 0 ? 0 : top + h - float(lines[i].ascent + lines[i].descent);
        out.lines.push_back(
            {lineTop, float(lines[i].ascent + lines[i].descent), 0, float(lines[i].width)});
        top += h;
        width = std::max(width, lines[i].width);
    }
    out.lineCount = static_cast<int>(out.lines.size());
    out.width = std::max(1, width);
    out.height = std::max(1, int(std::ceil(top)));
    for (auto& l : out.lines) {
        // Until here right holds the line's width. A 60 wide line in a 100 wide block at alignX
        // 0.5 gets left 20 and right 80.
        l.left = (out.width - l.right) * s.alignX;
        l.right += l.left;
    }
    if (!draw) return out;

    out.pixels.assign(size_t(out.width) * out.height, engine::Color32{0, 0, 0, 0});
    for (int i = 0; i < out.lineCount; ++i) {
        const LineBuild& lb = lines[i];
        const TextRaster::Line& l = out.lines[i];
        for (const Piece& p : lb.pieces) {
            engine::Color32 c = engine::ToColor32(p.style.color);
            // Rendered opaque so that the surface's alpha is pure glyph coverage; the colour's own
            // alpha is multiplied in below, 200 with 128 giving 100.
            SDL_Color color{c.r, c.g, c.b, 255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), color);
            if (!glyphs) continue;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (!rgba) continue;
            // Alpha below full in the colour fades the glyph coverage.
            if (c.a < 255) {
                auto* bytes = static_cast<uint8_t*>(rgba->pixels);
                for (int y = 0; y < rgba->h; ++y) {
                    for (int x = 0; x < rgba->w; ++x) {
                        uint8_t& a = bytes[y * rgba->pitch + x * 4 + 3];
                        a = uint8_t(a * c.a / 255);
                    }
                }
            }
            // Lowers a piece with a smaller ascent onto the shared baseline: ascent 14 in a line
            // of ascent 20 starts 6 pixels down.
            int baselineY = int(l.top) + lb.ascent - TTF_FontAscent(p.font);
            Composite(rgba, int(l.left) + p.x, baselineY, out);
            SDL_FreeSurface(rgba);
        }
    }
    return out;
}

}  // namespace ui
