#pragma once
// A tiny resource folder for one test, in its own temporary directory, removed afterwards.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace testres {

class ResourceFolder {
public:
    ResourceFolder();
    ~ResourceFolder();
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // The resource folder itself; `outside()` is a sibling folder that is not part of it.
    const std::filesystem::path& path() const { return resources_; }
    const std::filesystem::path& outside() const { return outside_; }

    // `file` is relative to the resource folder, extension included; folders are made.
    void Write(const std::string& file, std::string_view contents) const;
    void WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) const;
    // RGBA8 pixels, top row first.
    void WritePng(const std::string& file, int width, int height,
                  const std::vector<std::uint8_t>& rgba) const;
    void Symlink(const std::string& link, const std::filesystem::path& target) const;

private:
    std::filesystem::path base_;
    std::filesystem::path resources_;
    std::filesystem::path outside_;
};

// A PNG file as bytes (via SDL_image).
std::vector<std::uint8_t> PngBytes(int width, int height, const std::vector<std::uint8_t>& rgba);
// A solid-colour image's pixels.
std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t r, std::uint8_t g,
                                std::uint8_t b, std::uint8_t a);
// Only a PNG signature and IHDR claiming this size, as a crafted file would.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height);

// Error lines that contain every fragment.
int ErrorsWith(const engine::CaptureSink& sink, const std::vector<std::string_view>& fragments);

}  // namespace testres
