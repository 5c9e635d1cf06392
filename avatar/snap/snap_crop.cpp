#include "avatar/snap/snap_crop.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace avatarsnap {

namespace {

using engine::Color32;

// The float test turned into a byte test once, so the scans compare bytes.
constexpr int LastFailingAlphaByte() {
    int byte = 255;
    while (byte >= 0 && PassesAlpha(static_cast<float>(byte) / 255.0f)) --byte;
    return byte;
}
constexpr int kLastFailingAlpha = LastFailingAlphaByte();

inline bool Passes(const Color32& p) {
    return p.a > kLastFailingAlpha;
}

// The scans look at 16 pixels at a time without a branch (the compiler turns that into a few
// vector compares), then find the exact pixel inside the block that has one: the empty part of
// a render is read at about the speed of a copy instead of a pixel at a time.
constexpr int kBlock = 16;

inline bool AnyPasses(const Color32* block) {
    // Four pixels to a vector: alpha is the top byte of each little-endian word, so a shift
    // and a compare test four at once, and the block's answer is one OR of the lanes.
    using Lanes = std::uint32_t __attribute__((vector_size(16)));
    static_assert(kBlock % 4 == 0 && sizeof(Lanes) == 4 * sizeof(Color32));
    if constexpr (std::endian::native == std::endian::little) {
        Lanes any{};
        for (int k = 0; k < kBlock; k += 4) {
            Lanes words;
            std::memcpy(&words, block + k, sizeof(words));
            any |= (Lanes)((words >> 24) > std::uint32_t(kLastFailingAlpha));
        }
        std::uint64_t halves[2];
        std::memcpy(halves, &any, sizeof(halves));
        return (halves[0] | halves[1]) != 0;
    } else {
        for (int k = 0; k < kBlock; ++k) {
            if (Passes(block[k])) return true;
        }
        return false;
    }
}

// The first x in [from, to) whose pixel passes, else `to`.
int FirstPassing(const Color32* row, int from, int to) {
    int x = from;
    while (x + kBlock <= to && !AnyPasses(row + x)) x += kBlock;
    for (; x < to; ++x) {
        if (Passes(row[x])) return x;
    }
    return to;
}

// The last x in [from, to) whose pixel passes, else -1.
int LastPassing(const Color32* row, int from, int to) {
    int end = to;  // [from, end) is what is left to look at
    while (end - kBlock >= from && !AnyPasses(row + end - kBlock)) end -= kBlock;
    for (int x = end - 1; x >= from; --x) {
        if (Passes(row[x])) return x;
    }
    return -1;
}

}  // namespace

std::optional<OpaqueBounds> FindOpaqueBounds(std::span<const Color32> pixels, int width,
                                             int height) {
    if (width < 1 || height < 1 || pixels.size() != size_t(width) * size_t(height)) {
        return std::nullopt;
    }
    // Lower-left scan: x in [0, width - 2), y in [0, height - 2). Row by row upwards, each
    // row only needs looking at left of the best left edge so far, and the first row with a
    // hit is the bottom; the avatar's own pixels are thus mostly skipped.
    int a = width, b = height;
    for (int y = 0; y < height - 2; ++y) {
        const Color32* row = pixels.data() + size_t(y) * size_t(width);
        const int end = std::min(a, width - 2);
        const int x = FirstPassing(row, 0, end);
        if (x < end) {
            a = x;
            if (b == height) b = y;
        }
    }
    // Upper-right scan: x from width - 2 down to 1, y from height - 2 down to 1; each row
    // only right of the best right edge so far, the first row with a hit is the top.
    int c = 0, d = 0;
    bool foundTop = false;
    for (int y = height - 2; y >= 1; --y) {
        const Color32* row = pixels.data() + size_t(y) * size_t(width);
        // x from width - 2 down to c + 1 (c >= 0, so x stays >= 1). Rows below the bottom
        // found above had nothing left of width - 2: only that last column can hold a hit.
        const int from = y < b ? std::max(c + 1, width - 2) : c + 1;
        const int x = LastPassing(row, from, width - 1);
        if (x > c) {
            c = x;
            if (!foundTop) {
                d = y;
                foundTop = true;
            }
        }
    }
    if (a == width && !foundTop) return std::nullopt;  // nothing passed at all
    OpaqueBounds bounds{a, b, c, d};
    if (bounds.width() < 1 || bounds.height() < 1) return std::nullopt;
    return bounds;
}

std::shared_ptr<engine::Texture2D> CropToOpaque(const engine::Texture2D& render) {
    const int width = render.width(), height = render.height();
    const std::vector<Color32>& source = render.pixels32();
    std::optional<OpaqueBounds> bounds = FindOpaqueBounds(source, width, height);
    if (!bounds) return nullptr;

    const int outW = bounds->width(), outH = bounds->height();
    // Render pixel (x, y) goes to (x - left + margin, y - bottom + margin); only the part of
    // the box inside the render is copied. The picture is written once, row after row: the
    // margins outside the render transparent, the rest straight from the render.
    const int x0 = bounds->left - kCropMargin, y0 = bounds->bottom - kCropMargin;
    const int fromX = std::max(x0, 0), toX = std::min(bounds->right + kCropMargin, width);
    const int fromY = std::max(y0, 0), toY = std::min(bounds->top + kCropMargin, height);
    // Made transparent in one fill, then the render's part of each row in one copy: a
    // Color32 is not a trivial type, so appending rows would copy them a pixel at a time.
    std::vector<Color32> out(size_t(outW) * size_t(outH), Color32{0, 0, 0, 0});
    if (fromX < toX) {
        const size_t rowBytes = size_t(toX - fromX) * sizeof(Color32);
        for (int y = fromY; y < toY; ++y) {
            const Color32* src = source.data() + size_t(y) * size_t(width) + size_t(fromX);
            Color32* dst = out.data() + size_t(y - y0) * size_t(outW) + size_t(fromX - x0);
            std::memcpy(dst, src, rowBytes);
        }
    }
    // The rows are the texture's own: no second buffer, no second copy.
    return engine::Texture2D::FromPixels(outW, outH, std::move(out));
}

}  // namespace avatarsnap
