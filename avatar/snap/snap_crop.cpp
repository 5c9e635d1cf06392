#include "avatar/snap/snap_crop.h"

#include <algorithm>
#include <cstdint>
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
        for (int x = 0; x < end; ++x) {
            if (Passes(row[x])) {
                a = x;
                if (b == height) b = y;
                break;
            }
        }
    }
    // Upper-right scan: x from width - 2 down to 1, y from height - 2 down to 1; each row
    // only right of the best right edge so far, the first row with a hit is the top.
    int c = 0, d = 0;
    bool foundTop = false;
    for (int y = height - 2; y >= 1; --y) {
        const Color32* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = width - 2; x > c; --x) {  // c >= 0, so x stays >= 1
            if (Passes(row[x])) {
                c = x;
                if (!foundTop) {
                    d = y;
                    foundTop = true;
                }
                break;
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
    std::vector<Color32> out(size_t(outW) * size_t(outH), Color32{0, 0, 0, 0});
    // Render pixel (x, y) goes to (x - left + margin, y - bottom + margin); only the part of
    // the box inside the render is copied, a row at a time.
    const int x0 = bounds->left - kCropMargin, y0 = bounds->bottom - kCropMargin;
    const int fromX = std::max(x0, 0), toX = std::min(bounds->right + kCropMargin, width);
    const int fromY = std::max(y0, 0), toY = std::min(bounds->top + kCropMargin, height);
    if (fromX < toX) {
        for (int y = fromY; y < toY; ++y) {
            const Color32* src = source.data() + size_t(y) * size_t(width) + size_t(fromX);
            Color32* dst = out.data() + size_t(y - y0) * size_t(outW) + size_t(fromX - x0);
            std::copy(src, src + (toX - fromX), dst);
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(outW, outH);
    texture->SetPixels32(out);
    return texture;
}

}  // namespace avatarsnap
