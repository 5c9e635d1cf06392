/*
 * Splits marked-up text into styled runs in one pass from left to right. Each accepted opening tag
 * pushes a copy of the current style with one property changed, and its closing tag pops it, so
 * nested tags combine. Text that is not an accepted tag stays in the pending stretch and comes out
 * as written. Stripping reuses the same parser, so both agree on what counts as a tag.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

namespace ui {

namespace {

enum class TagKind { None, Bold, Color, Size };

struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    // Characters from '<' through '>', which the parser skips once it accepts the tag.
    size_t length = 0;
    engine::Color color;
    int size = 0;
};

// Reads a tag at the start of `s` (which begins with '<'); kind None when it is not one of ours.
Tag ReadTag(std::string_view s) {
    Tag t;
    size_t end = s.find('>');
    if (end == std::string_view::npos) return t;
    std::string_view body = s.substr(1, end - 1);
    t.length = end + 1;
    if (!body.empty() && body[0] == '/') {
        t.closing = true;
        body.remove_prefix(1);
        if (body == "b") t.kind = TagKind::Bold;
        if (body == "color") t.kind = TagKind::Color;
        if (body == "size") t.kind = TagKind::Size;
        return t;
    }
    if (body == "b") {
        t.kind = TagKind::Bold;
    } else if (body.substr(0, 6) == "color=") {
        // Copied because ParseHtmlColor takes a C string, and a view into the text has no
        // terminator of its own.
        std::string value(body.substr(6));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.empty() || value[0] != '#' || !engine::ParseHtmlColor(value.c_str(), t.color)) {
            return Tag{};
        }
        t.kind = TagKind::Color;
    } else if (body.substr(0, 5) == "size=") {
        std::string_view v = body.substr(5);
        int n = 0;
        auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must fill the whole value and lie in 1 to 1000, so "12px", "0" and an
        // overflowing number all leave the tag as plain text.
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n <= 0 || n > 1000) {
            return Tag{};
        }
        t.kind = TagKind::Size;
        t.size = n;
    }
    return t;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging here means that a tag pair with nothing inside leaves no seam: "a<b></b>c" comes out
    // as the single run "ac".
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), style});
    }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) {
        Append(runs, text, base);
        return runs;
    }
    // Holds one entry more than the list of open tags. The base style at the bottom is never
    // popped, so back() is valid throughout.
    std::vector<TextStyle> stack{base};
    std::vector<TagKind> open;
    size_t start = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        Tag tag = ReadTag(text.substr(i));
        if (tag.kind == TagKind::None) {
            ++i;
            continue;
        }
        // Only the innermost open tag can be closed. In "<b><size=20>x</b>" the last tag meets an
        // open size, so it is shown and both styles run on.
        if (tag.closing && (open.empty() || open.back() != tag.kind)) {
            ++i;  // a close that matches nothing open is shown as text
            continue;
        }
        // Flushes the text before the tag while its style is still on top of the stack.
        Append(runs, text.substr(start, i - start), stack.back());
        if (tag.closing) {
            open.pop_back();
            stack.pop_back();
        } else {
            TextStyle s = stack.back();
            if (tag.kind == TagKind::Bold) s.bold = true;
            if (tag.kind == TagKind::Color) s.color = tag.color;
            if (tag.kind == TagKind::Size) s.size = tag.size;
            stack.push_back(s);
            open.push_back(tag.kind);
        }
        i += tag.length;
        start = i;
    }
    Append(runs, text.substr(start), stack.back());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& r : ParseRichText(text, TextStyle{})) out += r.text;
    return out;
}

}  // namespace ui
