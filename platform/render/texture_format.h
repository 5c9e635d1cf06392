#pragma once
// Pixel formats a capture can be asked for. Our CPU textures always store 8-bit RGBA, so the
// format only decides whether the alpha channel survives.
#include <cstdint>

namespace engine {

enum class TextureFormat : std::int32_t {
    RGB24 = 3,  // no alpha: every pixel comes out opaque
    RGBA32 = 4,
    ARGB32 = 5,  // same channels as RGBA32 here; the byte order is the GPU's business
};

// True when pictures of this format keep their transparency.
constexpr bool HasAlpha(TextureFormat format) { return format != TextureFormat::RGB24; }

}  // namespace engine
