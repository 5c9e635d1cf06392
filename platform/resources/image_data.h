#pragma once
// A decoded PNG kept in CPU memory (for code that reads pixels; the renderer makes textures).
// Pixels are RGBA8, straight alpha, top row first: pixel (x, y) from the top starts at byte
// (y * width + x) * 4.
#include <cstdint>
#include <vector>

#include "platform/resources/asset.h"
#include "platform/resources/png_image.h"

namespace engine {

class ImageData : public Asset {
public:
    explicit ImageData(RgbaImage image) : image_(std::move(image)) {}
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const std::vector<std::uint8_t>& pixels() const { return image_.pixels; }
    const RgbaImage& image() const { return image_; }

private:
    RgbaImage image_;
};

}  // namespace engine
