/*
 * Gives resource tests a temporary folder to fill and the image bytes to fill it with. The
 * constructor makes a resources folder and an outside folder under one unique base, and the
 * destructor removes the base with both. Files of each kind end up in Write: WritePng encodes
 * through PngBytes, then WriteBytes passes the result on as text. Setup failures throw, so a test
 * does not carry on with files that are not there. The free functions need no folder and also
 * serve tests that work on bytes in memory.
 */
#include "resource_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace testres {

namespace fs = std::filesystem;

ResourceFolder::ResourceFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "tavo_res_XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the directory, so it needs a writable
    // string. The unique name keeps tests that run side by side apart.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    base_ = pattern;
    resources_ = base_ / "resources";
    outside_ = base_ / "outside";
    fs::create_directories(resources_);
    fs::create_directories(outside_);
}

ResourceFolder::~ResourceFolder() {
    // With an error code, remove_all reports a failure here instead of throwing out of the
    // destructor. It deletes symlinks themselves and does not follow them.
    std::error_code ec;
    fs::remove_all(base_, ec);
}

void ResourceFolder::Write(const std::string& file, std::string_view contents) const {
    // The path must be relative: joining an absolute one would replace resources_ altogether.
    fs::path full = resources_ / file;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(contents.data(), std::streamsize(contents.size()));
    // Also catches a file that could not be opened, since that leaves the stream in a failed state
    // too.
    if (!out) throw std::runtime_error("cannot write " + full.string());
}

void ResourceFolder::WriteBytes(const std::string& file,
                                const std::vector<std::uint8_t>& bytes) const {
    Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void ResourceFolder::WritePng(const std::string& file, int width, int height,
                              const std::vector<std::uint8_t>& rgba) const {
    WriteBytes(file, PngBytes(width, height, rgba));
}

void ResourceFolder::Symlink(const std::string& link, const fs::path& target) const {
    fs::path full = resources_ / link;
    fs::create_directories(full.parent_path());
    // The target comes first, then the link. A relative target would be resolved from the link's
    // own folder, so callers pass absolute ones.
    fs::create_symlink(target, full);
}

// Needs at least width * height * 4 bytes in rgba; the size is not checked before the rows are
// copied.
std::vector<std::uint8_t> PngBytes(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform, matching the input.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    // Copied row by row because SDL may pad its rows: pitch can be more than width * 4.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba.data() + size_t(y) * size_t(width) * 4, size_t(width) * 4);
    }
    // SDL_image writes into a growing RWops only through a file or a fixed buffer; a buffer
    // comfortably larger than any test image keeps this simple.
    std::vector<std::uint8_t> buffer(size_t(width) * size_t(height) * 8 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The final 0 leaves the stream open, as its position is still needed.
    int failed = IMG_SavePNG_RW(surface, rw, 0);
    // Writing began at 0, so the position is the encoded size. It has to be read before the close.
    Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    // Checked only after the stream and surface are released, so throwing leaks neither.
    if (failed != 0 || written <= 0) throw std::runtime_error("cannot encode test PNG");
    buffer.resize(size_t(written));
    return buffer;
}

std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t r, std::uint8_t g,
                                std::uint8_t b, std::uint8_t a) {
    std::vector<std::uint8_t> px;
    px.reserve(size_t(width) * size_t(height) * 4);
    for (int i = 0; i < width * height; ++i) px.insert(px.end(), {r, g, b, a});
    return px;
}

std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {width, height}) {
        // Highest byte first, as PNG stores its numbers: 8193 becomes 0, 0, 32, 1.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(v >> shift));
    }
    // Completes the 33 bytes of signature and IHDR. The four CRC bytes are plain zeros and do not
    // match the header.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, RGBA, methods, CRC
    return bytes;
}

int ErrorsWith(const engine::CaptureSink& sink, const std::vector<std::string_view>& fragments) {
    int n = 0;
    for (const auto& line : sink.lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        bool all = true;
        // Fragments may stand anywhere in the line and in any order, but all in the same line. An
        // empty list counts every error.
        for (auto f : fragments) all = all && line.text.find(f) != std::string::npos;
        n += all ? 1 : 0;
    }
    return n;
}

}  // namespace testres
