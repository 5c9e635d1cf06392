#pragma once
// Lays styled runs out in lines (wrapping at spaces) and rasterises them into CPU pixels.
#include <cstdint>
#include <vector>

#include "platform/render/color.h"
#include "platform/ui/rich_text.h"

namespace ui {

struct TextLayoutSettings {
    float scale = 1;      // pixels per text unit: sizes are multiplied by it
    float wrapWidth = 0;  // pixels; 0 or less: no wrapping
    float alignX = 0;     // 0 left, 0.5 centre, 1 right: each line within the block
    float lineSpacing = 1;
    float maxHeight = 0;  // pixels; lines beyond are dropped when > 0
};

struct TextRaster {
    int width = 0, height = 0;            // pixels
    std::vector<engine::Color32> pixels;  // top row first
    int lineCount = 0;
    // Per line: its top (pixels from the block top), height and the x where it ends, for carets.
    struct Line {
        float top = 0, height = 0, left = 0, right = 0;
    };
    std::vector<Line> lines;
};

// Measures only (no pixels) when `draw` is false.
TextRaster LayOutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                      bool draw);

}  // namespace ui
