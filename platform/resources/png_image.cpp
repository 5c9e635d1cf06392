/*
 * Decodes PNG bytes into tightly packed RGBA rows through SDL_image. DecodePngInto checks the
 * header's size and the chunk lengths before SDL sees the data, converts the surface if its format
 * differs, and only then asks the caller for memory to copy the rows into. DecodePng is the same
 * path with the image's own vector as the destination. The functions here share only constants,
 * and failures come back as text.
 */
#include "platform/resources/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t kSizeEnd = 24;

// Widened before shifting, as a top byte of 0x80 or more would not fit a signed int. Bytes 00 00
// 01 00 give 256.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Every chunk must end inside the file. Given a chunk longer than the bytes left, the PNG reader
// waits for the rest of its data and can spin for minutes on a file of a few hundred bytes.
bool ChunksFit(std::span<const std::uint8_t> bytes, std::string& error) {
    // Needs at least the 8 signature bytes, which ReadPngSize has checked by now; otherwise the
    // subtraction below would wrap.
    size_t at = sizeof kSignature;
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = BigEndian32(bytes.data() + at);
        // A chunk is its data plus 12 bytes: length, type and checksum. Comparing with what is
        // left avoids overflow: at offset 33 of a 100-byte file, a length of 55 fits and 56 does
        // not.
        if (length > bytes.size() - at - 12) {
            error = "cannot decode PNG: chunk " +
                    std::string(reinterpret_cast<const char*>(bytes.data()) + at + 4, 4) +
                    " runs past the end of the file";
            return false;
        }
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + size_t(length);
    }
    return true;  // a file cut between chunks: the reader itself says what is missing
}

}  // namespace

bool ReadPngSize(std::span<const std::uint8_t> bytes, PngSize& size, std::string& error) {
    if (bytes.size() < kSizeEnd || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    if (BigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "PNG header is damaged";
        return false;
    }
    std::uint32_t w = BigEndian32(bytes.data() + 16);
    std::uint32_t h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0) {
        error = "PNG has no pixels";
        return false;
    }
    // Compared unsigned, so a huge value is refused here before the casts to int.
    if (w > std::uint32_t(kMaxImageSide) || h > std::uint32_t(kMaxImageSide)) {
        error = "image " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                std::to_string(kMaxImageSide) + "x" + std::to_string(kMaxImageSide);
        return false;
    }
    size.width = int(w);
    size.height = int(h);
    return true;
}

bool DecodePng(std::span<const std::uint8_t> bytes, RgbaImage& image, std::string& error) {
    // The destination is asked for only after the decoding checks have passed, so a file that
    // fails them leaves the image untouched.
    return DecodePngInto(
        bytes, false,
        [&](int width, int height) {
            image.width = width;
            image.height = height;
            image.pixels.resize(size_t(width) * size_t(height) * 4);
            return image.pixels.data();
        },
        error);
}

// The destination must supply width * height * 4 bytes, or null to give up; bottomFirst stores the
// last row first.
bool DecodePngInto(std::span<const std::uint8_t> bytes, bool bottomFirst,
                   const std::function<std::uint8_t*(int width, int height)>& destination,
                   std::string& error) {
    PngSize size;
    if (!ReadPngSize(bytes, size, error)) return false;
    if (!ChunksFit(bytes, error)) return false;
    // SDL takes the length as an int.
    if (bytes.size() > size_t(INT32_MAX)) {
        error = "PNG file too large";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = std::string("cannot read PNG: ") + SDL_GetError();
        return false;
    }
    SurfacePtr rgba(IMG_LoadPNG_RW(rw));
    // The PNG loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!rgba) {
        error = std::string("cannot decode PNG: ") + IMG_GetError();
        return false;
    }
    // Pictures with an alpha channel come out as RGBA already: no converted copy for those.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) {
            error = std::string("cannot convert PNG: ") + SDL_GetError();
            return false;
        }
    }
    if (rgba->w != size.width || rgba->h != size.height) {
        error = "PNG size does not match its header";
        return false;
    }
    std::uint8_t* out = destination(rgba->w, rgba->h);
    if (!out) {
        error = "no memory for the PNG's pixels";
        return false;
    }
    // Copied row by row because the surface's pitch may include padding that the output does not
    // have.
    const size_t row = size_t(rgba->w) * 4;
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // With three rows and bottomFirst, row 0 goes to 2, row 1 stays and row 2 goes to 0.
        const int to = bottomFirst ? rgba->h - 1 - y : y;
        std::memcpy(
            out + row * size_t(to),
            static_cast<const std::uint8_t*>(rgba->pixels) + size_t(rgba->pitch) * size_t(y), row);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return true;
}

void InitPngDecoding() {
    IMG_Init(IMG_INIT_PNG);
}

}  // namespace engine
