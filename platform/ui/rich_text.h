#pragma once
// The rich text subset labels understand: <b>...</b>, <color=#rrggbb[aa]>...</color> and
// <size=n>...</size>, nested. Anything else that looks like a tag is shown as written, and an
// unclosed tag runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color.h"

namespace ui {

struct TextStyle {
    engine::Color color = engine::Color::white;
    int size = 14;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

// Splits `text` into runs of one style; `base` is the label's own style. Adjacent runs of the
// same style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich = true);

// The text without its tags (what a reader sees).
std::string StripRichText(std::string_view text);

}  // namespace ui
