#pragma once
// PNG to CPU pixels. Pure functions: safe on the decode worker and on several threads at once
// (once InitPngDecoding has run on the main thread).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Larger images are refused from their header, before any pixel memory is taken.
inline constexpr int kMaxImageSide = 8192;

// Decoded pixels: RGBA8, straight alpha, rows stored top row first (the order of the file and
// of SDL). Code that counts pixel (0,0) at the lower left flips rows at its own boundary.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

struct PngSize {
    int width = 0;
    int height = 0;
};

// Reads the size from the signature and IHDR chunk. False (with why) for anything that is not
// a PNG header, including a zero or over-large size.
bool ReadPngSize(std::span<const std::uint8_t> bytes, PngSize& size, std::string& error);

// Checks the header (size limit included), then decodes. False (with why) on any fault:
// truncated data, a corrupt stream, a size over the limit.
bool DecodePng(std::span<const std::uint8_t> bytes, RgbaImage& image, std::string& error);

// The same into memory the caller provides, so the pixels are copied once, straight into
// where they are kept: `destination(width, height)` answers where width * height * 4 bytes
// go (null: refused). Rows bottom first when `bottomFirst`.
bool DecodePngInto(std::span<const std::uint8_t> bytes, bool bottomFirst,
                   const std::function<std::uint8_t*(int width, int height)>& destination,
                   std::string& error);

// SDL_image sets up its PNG reader lazily on first use; doing that once on the main thread
// keeps concurrent decodes from racing on it. Cheap to call again.
void InitPngDecoding();

}  // namespace engine
