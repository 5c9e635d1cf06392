#pragma once
// The shared avatar canvas: every part of one avatar type is drawn in the same design space,
// then cropped to what it covers, with the canvas anchor as the sprite's pivot. Parts placed
// with their pivots on one point therefore line up exactly as they were drawn.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/draw.h"

namespace assetgen {
class Emitter;
}

namespace assetgen::avatar {

// Design units are what the part painters draw in; sprites are this many pixels per unit.
inline constexpr double kScale = 1.25;
inline constexpr double kDesignWidth = 400;
inline constexpr double kDesignHeight = 580;
// Room round the figure for hats, wings and tails: where design (0, 0) lies on the canvas.
inline constexpr Point kDesignOrigin{20, 60};
// The point every part sprite's pivot stands on, in design units (y down).
inline constexpr Point kAnchor{180, 280};
// Menu pictures: square, the part fitted inside with a small margin.
inline constexpr int kThumbSize = 128;

using Paint = std::function<void(cairo_t*)>;

// How a part is cut from the canvas. Bodies and heads are cut centred on the anchor, so the
// soft masks the avatar template centres on them cover exactly their sprites.
enum class Cut { Tight, Centred };

// One layer of a menu picture: a painter and the tint the game would give it (white: none).
struct ThumbLayer {
    Paint paint;
    Rgb tint = palette::kWhite;
};

// Paints `paint` on a fresh canvas and writes it as the sprite `path`, cropped, with the
// anchor as pivot. Throws when nothing was drawn or the drawing touches the canvas edge (a
// part cut off there would not line up).
void emitPart(Emitter& out, const std::string& path, const Paint& paint, Cut cut = Cut::Tight);

// A kThumbSize menu picture of the layers, drawn again at the picture's own scale so that
// small parts stay sharp.
void emitThumbnail(Emitter& out, const std::string& path, const std::vector<ThumbLayer>& layers);

}  // namespace assetgen::avatar
