#pragma once
// Cropping a transparent render down to what is drawn in it: the box of pixels whose alpha is
// above 0.3, plus a margin. Pure pixel work, no renderer needed.
//
// The snapshot is right - left + 4 by top - bottom + 4 pixels with render pixel (left, bottom)
// at (2, 2): two margin columns and rows on the left and bottom, one on the right and top.
// Snapshot files have always had exactly these sizes, so the rule is kept as it is.
#include <memory>
#include <optional>
#include <span>

#include "platform/render/color.h"
#include "platform/render/texture2d.h"

namespace avatarsnap {

inline constexpr float kOpaqueAlpha = 0.3f;  // strictly above counts
inline constexpr int kCropMargin = 2;

// The alpha test as the bytes of a texture are read (alpha / 255 in single precision).
constexpr bool PassesAlpha(float alpha) {
    return alpha > kOpaqueAlpha;
}

// The bounds as the scans find them: left/bottom from the scan that starts at the lower-left
// corner (x below width - 2, y below height - 2), right/top from the one that starts at the
// upper-right (x from width - 2 down to 1, y from height - 2 down to 1). The two scans do not
// cover the same pixels; the snapshot files keep exactly this rule, so it is kept here.
struct OpaqueBounds {
    int left = 0, bottom = 0, right = 0, top = 0;
    int width() const { return right - left + 2 * kCropMargin; }
    int height() const { return top - bottom + 2 * kCropMargin; }
};

// None when no pixel passes (or the scans disagree so far that the box is empty).
std::optional<OpaqueBounds> FindOpaqueBounds(std::span<const engine::Color32> pixels, int width,
                                             int height);

// The cropped picture, not applied; none when nothing in `render` passes the alpha test.
// Margin pixels that fall outside the render stay transparent black.
std::shared_ptr<engine::Texture2D> CropToOpaque(const engine::Texture2D& render);

}  // namespace avatarsnap
