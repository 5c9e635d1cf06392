#pragma once
// A PNG encoder for big pictures that must reach their file soon (screenshots): the rows are
// filtered and deflated in horizontal strips on several threads, the strips joined into the one
// zlib stream a PNG holds, as parallel gzip does: each strip starts from the last 32 KB of the
// one above it, so the file is about as small as one deflated in one go. The result is a plain
// 8-bit RGBA, non-interlaced PNG that any reader takes. Safe on any thread.
#include <cstdint>
#include <vector>

#include "platform/render/png_codec.h"

namespace engine {

// Pixels as a capture holds them: width * height * 4 bytes, rows in `order`.
struct PngPixels {
    int width = 0;
    int height = 0;
    const std::uint8_t* bytes = nullptr;
    RowOrder order = RowOrder::TopFirst;
    bool bgra = false;    // bytes come B, G, R, A; the file holds R, G, B, A
    bool opaque = false;  // the file's alpha is 255 whatever the bytes say
};

// At most `threads` threads (the caller's among them); a small picture takes one. Empty for
// sizes outside 1..8192, no pixels or a failed deflate.
std::vector<std::uint8_t> EncodePNGInStrips(const PngPixels& pixels, int threads);

// How many threads a screenshot's encode takes here: none of the cores the game and the GL
// rasteriser need, so one on a machine with few.
int PngEncodeThreads();

}  // namespace engine
