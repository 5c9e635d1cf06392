#pragma once
// PNG encoding and decoding of RGBA8 pixels (screenshots, snapshots, Texture2D). Safe on any
// thread.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class RowOrder { TopFirst, BottomFirst };

// Straight-alpha RGBA8, width * height * 4 bytes. Empty on failure (bad size or short data).
std::vector<std::uint8_t> EncodePNG(int width, int height, std::span<const std::uint8_t> rgba,
                                    RowOrder order);

// Sizes over 8192 on a side are refused from the header. False (with why) for bad data.
bool DecodePNG(std::span<const std::uint8_t> png, int& width, int& height,
               std::vector<std::uint8_t>& rgba, RowOrder order, std::string& error);

// Writes bytes to `path` through a temporary file and a rename, so a crash never leaves half
// a file. False (logged by the caller) on any failure.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace engine
