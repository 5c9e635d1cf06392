#pragma once
// A texture that keeps its pixels on the CPU: readable, writable, encodable. Pixel (0, 0) is
// the lower-left corner and rows are stored bottom row first. Writes reach the GPU on Apply().
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/rect.h"
#include "platform/render/texture.h"

namespace engine {

struct RgbaImage;

class Texture2D : public Texture {
public:
    // Transparent black pixels. Sizes are clamped to 1..8192.
    Texture2D(int width, int height);
    // From decoded PNG pixels (top row first, as files store them).
    static std::shared_ptr<Texture2D> FromImage(const RgbaImage& image);

    // Coordinates outside the texture are clamped to the edge.
    Color32 GetPixel32(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);

    // Bottom row first, width * height entries.
    std::vector<Color32> GetPixels32() const { return pixels_; }
    const std::vector<Color32>& pixels32() const { return pixels_; }
    // False (texture unchanged) unless there are exactly width * height entries.
    bool SetPixels32(std::span<const Color32> pixels);
    void Fill(Color32 color);

    // Sends the CPU pixels to the GPU copy (on its next use, on the main thread).
    void Apply();
    // New size, pixels transparent black. False for sizes outside 1..8192.
    bool Reinitialize(int width, int height);

    // Replaces size and pixels with the PNG's. False (texture unchanged) for bad data.
    bool LoadImage(std::span<const std::uint8_t> png);
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Copies `source` (pixels of the active render target, lower-left origin) to (destX,
    // destY) of this texture. Parts outside either are skipped. Call Apply() to draw the result.
    void ReadPixels(const Rect& source, int destX, int destY);

protected:
    SDL_Texture* CreateGpu(SDL_Renderer* renderer) const override;
    bool UploadGpu(SDL_Texture* texture) const override;

private:
    std::vector<Color32> pixels_;
};

}  // namespace engine
