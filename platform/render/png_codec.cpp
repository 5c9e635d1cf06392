/*
 * Turns RGBA pixels into PNG bytes in memory and back, and puts finished bytes on disk under their
 * final name in one step. Encoding wraps the caller's pixels in an SDL surface and lets SDL_image
 * write through VectorStream into the result vector; decoding goes through DecodePng. PNG rows run
 * top first, so both directions reverse the rows when the caller asks for bottom first.
 */
#include "platform/render/png_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/resources/png_image.h"

namespace engine {

namespace {

// An SDL stream that appends to a byte vector, so PNGs encode straight into memory.
struct VectorStream {
    // The stream only borrows `out`, which must outlive it; closing frees the SDL_RWops and leaves
    // the vector alone.
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* ctx) -> Sint64 { return Bytes(ctx).size(); };
        rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
            // Only "where am I" is needed by the encoder; writes always append.
            if (offset == 0 && whence != RW_SEEK_SET) return Bytes(ctx).size();
            return SDL_SetError("seek not supported");
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
            auto& bytes = Bytes(ctx);
            auto* p = static_cast<const std::uint8_t*>(ptr);
            bytes.insert(bytes.end(), p, p + size * num);
            // SDL counts objects here, not bytes: the return value is `num` although size * num
            // bytes were appended.
            return num;
        };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
    static std::vector<std::uint8_t>& Bytes(SDL_RWops* ctx) {
        return *static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    }
};

}  // namespace

std::vector<std::uint8_t> EncodePNG(int width, int height, std::span<const std::uint8_t> rgba,
                                    RowOrder order) {
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return out;
    const size_t pitch = size_t(width) * 4;
    if (rgba.size() < pitch * size_t(height)) return out;

    // The encoder reads rows top first; a bottom-first image is flipped into a copy.
    std::vector<std::uint8_t> flipped;
    const std::uint8_t* rows = rgba.data();
    if (order == RowOrder::BottomFirst) {
        flipped.resize(pitch * height);
        for (int y = 0; y < height; ++y) {
            // With height 3, output row 0 takes source row 2, row 1 stays and row 2 takes row 0.
            std::memcpy(&flipped[pitch * y], rgba.data() + pitch * (height - 1 - y), pitch);
        }
        rows = flipped.data();
    }
    // The surface points at `rows` without copying, so `flipped` has to live until the surface is
    // freed. RGBA32 names the byte order R, G, B, A on either endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rows), width, height, 32, int(pitch), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    SDL_RWops* stream = VectorStream::Open(out);
    // The final 1 hands the stream over: SDL_image closes it, so it must not be closed again here.
    bool ok = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    // A failed encode may have appended some bytes already; callers take an empty result as the
    // failure.
    if (!ok) out.clear();
    return out;
}

bool DecodePNG(std::span<const std::uint8_t> png, int& width, int& height,
               std::vector<std::uint8_t>& rgba, RowOrder order, std::string& error) {
    RgbaImage image;
    // On failure width, height and rgba keep their old values.
    if (!DecodePng(png, image, error)) return false;
    width = image.width;
    height = image.height;
    if (order == RowOrder::TopFirst) {
        rgba = std::move(image.pixels);
        return true;
    }
    const size_t pitch = size_t(width) * 4;
    rgba.resize(pitch * height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&rgba[pitch * y], &image.pixels[pitch * (height - 1 - y)], pitch);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A unique temporary beside the target, so the rename stays on one file system.
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp fills in the X's in place, so from here `temp` holds the real file name.
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take fewer bytes than asked for; the loop goes on from `done`.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            ok = false;
        } else {
            done += size_t(n);
        }
    }
    // mkstemp creates the file readable by its owner only, hence the chmod. The fsync comes before
    // the rename so that the new name does not point at data still unwritten.
    ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

}  // namespace engine
