#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// Encodes a premultiplied ARGB32 surface as an RGBA PNG with straight alpha. Fully transparent
// pixels next to visible ones take their neighbours' colour, so that linear filtering in the game
// does not pull dark fringes into tinted edges. A fully opaque surface is written as RGB, without
// an alpha plane. No time stamp or text chunks: same pixels, same
// bytes.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);

}  // namespace assetgen
