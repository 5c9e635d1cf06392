#pragma once
// A texture with CPU pixels: readable, writable, encodable. Pixel (0, 0) is the lower-left
// corner and rows are stored bottom row first. Writes reach the GPU on Apply().
//
// A texture made in code is readable: it keeps its pixels. One the catalogue loads is not: once
// its GPU copy is made the CPU pixels go (a wallpaper's are 8 MB), and only its alpha stays for
// GetAlpha, the pick test's question. Anything else that asks for the pixels afterwards, or a
// GPU copy that must be made again, gets them back from the texture's file.
#include <cstdint>
#include <functional>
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
    // Takes `pixels` (bottom row first) without copying them; none unless there are exactly
    // width * height of them and the sizes are in 1..8192.
    static std::shared_ptr<Texture2D> FromPixels(int width, int height,
                                                 std::vector<Color32>&& pixels);

    // Coordinates outside the texture are clamped to the edge.
    Color32 GetPixel32(int x, int y) const;
    // The same pixel's alpha; answered without the CPU pixels once they are gone.
    std::uint8_t GetAlpha(int x, int y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);

    // Bottom row first, width * height entries.
    std::vector<Color32> GetPixels32() const { return pixels32(); }
    const std::vector<Color32>& pixels32() const;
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

    // Readable textures keep their CPU pixels after the GPU copy is made; others drop them.
    bool readable() const { return readable_; }
    void SetReadable(bool readable) { readable_ = readable; }
    // Whether the CPU pixels are held right now.
    bool holdsPixels() const { return !dropped_; }
    // Gives dropped pixels back (bottom row first, width * height entries); false when it
    // cannot, and the texture then reads as transparent black. The loaders read the file again.
    using PixelSource = std::function<bool(std::vector<Color32>& pixels)>;
    void SetPixelSource(PixelSource source) { source_ = std::move(source); }
    // Works out now the alpha a non-readable texture keeps, so dropping its pixels after the
    // upload costs the main thread nothing more. Any thread, before the texture is shared
    // (the decode worker); a later write undoes it.
    void PrepareAlphaMask() const;

protected:
    SDL_Texture* CreateGpu(SDL_Renderer* renderer) const override;
    bool UploadGpu(SDL_Texture* texture) const override;
    bool UploadGpuRows(SDL_Texture* texture, int first, int count) const override;
    bool uploadsRows() const override { return true; }

private:
    struct Adopt {};
    Texture2D(Adopt, int width, int height, std::vector<Color32>&& pixels);
    // Makes the CPU pixels present again after a drop (from the source when there is one).
    void EnsurePixels() const;
    void DropPixels() const;

    // Mutable: a read of a texture whose pixels were dropped fills them again.
    mutable std::vector<Color32> pixels_;
    // Alpha per pixel while the pixels are dropped; empty when every pixel is opaque.
    mutable std::vector<std::uint8_t> alpha_;
    mutable bool dropped_ = false;
    mutable bool maskReady_ = false;  // alpha_ matches pixels_ while they are held
    bool readable_ = true;
    PixelSource source_;
};

}  // namespace engine
