/*
 * Keeps a picture's pixels in main memory and hands them to SDL when the base class asks for a GPU
 * copy. Pixel writes touch only pixels_; Apply, or a call that replaces the size, marks the GPU
 * copy stale so that the rows go up at its next use. After a complete upload a non-readable
 * texture swaps pixels_ for the smaller alpha_, and later accesses to the colours pass through
 * EnsurePixels, which refills them from source_. The flags dropped_ and maskReady_ say which
 * buffer is current, so code that changes pixels_ has to keep both right.
 */
#include "platform/render/texture2d.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/read_pixels.h"
#include "platform/resources/png_image.h"

namespace engine {

namespace {
// Zero and negative sides become 1, so a texture made here has at least one pixel and the clamps
// to width() - 1 in the getters have a valid range.
int ClampSide(int v) {
    return std::clamp(v, 1, kMaxImageSide);
}
bool ValidSide(int v) {
    return v >= 1 && v <= kMaxImageSide;
}
}  // namespace

Texture2D::Texture2D(int width, int height)
    : Texture(ClampSide(width), ClampSide(height), false),
      pixels_(size_t(ClampSide(width)) * ClampSide(height), Color32{0, 0, 0, 0}) {
    AllowStorageReuse();
}

// Sizes are checked before construction because the constructor clamps: an oversized image would
// get a smaller buffer than the copy loop below writes.
std::shared_ptr<Texture2D> Texture2D::FromImage(const RgbaImage& image) {
    if (!ValidSide(image.width) || !ValidSide(image.height) ||
        image.pixels.size() < size_t(image.width) * image.height * 4) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    const size_t pitch = size_t(image.width) * 4;
    auto* dst = reinterpret_cast<std::uint8_t*>(texture->pixels_.data());
    for (int y = 0; y < image.height; ++y) {
        // Turns the rows over: with a height of 3, stored row 0 comes from image row 2 and stored
        // row 2 from image row 0.
        std::memcpy(dst + pitch * y, &image.pixels[pitch * (image.height - 1 - y)], pitch);
    }
    return texture;
}

// Takes the size and the pixel count unchecked; FromPixels has verified both. The empty Adopt tag
// marks this private constructor.
Texture2D::Texture2D(Adopt, int width, int height, std::vector<Color32>&& pixels)
    : Texture(width, height, false), pixels_(std::move(pixels)) {
    AllowStorageReuse();
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height,
                                                 std::vector<Color32>&& pixels) {
    if (!ValidSide(width) || !ValidSide(height) || pixels.size() != size_t(width) * height) {
        return nullptr;
    }
    // Plain new, since std::make_shared cannot reach a private constructor.
    return std::shared_ptr<Texture2D>(new Texture2D(Adopt{}, width, height, std::move(pixels)));
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    EnsurePixels();
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return pixels_[size_t(y) * width() + x];
}

std::uint8_t Texture2D::GetAlpha(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    // The same index serves both buffers, as alpha_ is filled in the order of pixels_. Neither
    // branch calls EnsurePixels, so asking for alpha never triggers a reload.
    const size_t i = size_t(y) * width() + x;
    if (!dropped_) return pixels_[i].a;
    return alpha_.empty() ? 255 : alpha_[i];
}

const std::vector<Color32>& Texture2D::pixels32() const {
    EnsurePixels();
    return pixels_;
}

void Texture2D::EnsurePixels() const {
    if (!dropped_) return;
    // Cleared before the source is tried, so a failed read also ends in the held state: it is
    // logged once and the texture stays transparent black instead of trying again at each access.
    // A source that returns the wrong number of pixels counts as failed.
    dropped_ = false;
    alpha_.clear();
    alpha_.shrink_to_fit();
    const size_t count = size_t(width()) * height();
    if (source_ && source_(pixels_) && pixels_.size() == count) return;
    LogError(std::string("Cannot read the pixels of '") + name() + "' again");
    pixels_.assign(count, Color32{0, 0, 0, 0});
}

void Texture2D::PrepareAlphaMask() const {
    // With the pixels gone alpha_ already is the mask; going on would find an empty pixels_, take
    // it for opaque and erase the mask.
    if (dropped_) return;
    // Checked in a pass of its own so that an opaque picture allocates no mask. Otherwise the mask
    // is a quarter of the pixels: 2 MB for 2048 x 1024.
    const bool opaque =
        std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
    alpha_.clear();
    if (!opaque) {
        alpha_.resize(pixels_.size());
        for (size_t i = 0; i < pixels_.size(); ++i) alpha_[i] = pixels_[i].a;
    }
    alpha_.shrink_to_fit();
    maskReady_ = true;
}

void Texture2D::DropPixels() const {
    if (readable_ || dropped_ || pixels_.empty()) return;
    // Has to run before the swap below, while there are still pixels to take the alpha from.
    if (!maskReady_) PrepareAlphaMask();
    // Swapping with an empty temporary releases the memory; clear() would keep the capacity.
    std::vector<Color32>().swap(pixels_);
    dropped_ = true;
    maskReady_ = false;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, ToColor32(color));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    EnsurePixels();
    // A mask prepared earlier no longer matches, so the next drop has to build it again.
    maskReady_ = false;
    pixels_[size_t(y) * width() + x] = color;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != size_t(width()) * height()) return false;
    if (dropped_) {
        // Every pixel is replaced: nothing to read back first.
        dropped_ = false;
        std::vector<std::uint8_t>().swap(alpha_);
        pixels_.resize(pixels.size());
    }
    // The size test at the top and the resize after a drop guarantee room for the whole span.
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    maskReady_ = false;
    return true;
}

void Texture2D::Fill(Color32 color) {
    if (dropped_) {
        dropped_ = false;
        std::vector<std::uint8_t>().swap(alpha_);
    }
    // assign sets the length as well, so dropped pixels need no resize or reload first.
    pixels_.assign(size_t(width()) * height(), color);
    maskReady_ = false;
}

void Texture2D::Apply() {
    MarkGpuStale();
}

bool Texture2D::Reinitialize(int width, int height) {
    if (!ValidSide(width) || !ValidSide(height)) return false;
    SetSize(width, height);
    dropped_ = false;
    maskReady_ = false;
    std::vector<std::uint8_t>().swap(alpha_);
    pixels_.assign(size_t(width) * height, Color32{0, 0, 0, 0});
    MarkGpuStale();
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    // Decodes into locals, so a failure returns before the size or the pixels are touched.
    if (!DecodePNG(png, w, h, rgba, RowOrder::BottomFirst, error)) return false;
    SetSize(w, h);
    dropped_ = false;
    maskReady_ = false;
    std::vector<std::uint8_t>().swap(alpha_);
    pixels_.resize(size_t(w) * h);
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    MarkGpuStale();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    EnsurePixels();
    auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels_.data());
    return EncodePNG(width(), height(), {bytes, pixels_.size() * 4}, RowOrder::BottomFirst);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    engine::ReadPixels(source, *this, destX, destY);
}

SDL_Texture* Texture2D::CreateGpu(SDL_Renderer* renderer) const {
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width(),
                             height());
}

bool Texture2D::UploadGpu(SDL_Texture* texture) const {
    // Rows go up bottom first as stored; the draw samples them the other way up.
    EnsurePixels();
    // A failed upload returns with the pixels still held, ready for another attempt.
    if (SDL_UpdateTexture(texture, nullptr, pixels_.data(), width() * 4) != 0) return false;
    DropPixels();
    return true;
}

bool Texture2D::UploadGpuRows(SDL_Texture* texture, int first, int count) const {
    EnsurePixels();
    first = std::clamp(first, 0, height());
    // Cuts the band at the last row: for height 100, first 90 and count 20 give 10 rows.
    count = std::clamp(count, 0, height() - first);
    if (count == 0) return true;
    const SDL_Rect band{0, first, width(), count};
    // The pitch passed below is that of the full width, so a band is read straight out of pixels_
    // without a copy.
    const Color32* rows = pixels_.data() + size_t(first) * width();
    if (SDL_UpdateTexture(texture, &band, rows, width() * 4) != 0) return false;
    // The pixels go with the last band, as they do after a whole upload.
    if (first + count == height()) DropPixels();
    return true;
}

}  // namespace engine
