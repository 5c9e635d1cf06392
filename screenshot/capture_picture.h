#pragma once
// What a capture of the screen takes and how its pixels travel to a file.
#include <ctime>
#include <memory>
#include <string>

#include "platform/render/png_file_writer.h"
#include "platform/render/texture2d.h"

namespace screenshot {

// The part of a screen_width x screen_height screen that a capture copies, lower-left origin.
struct CaptureArea {
    int sx = 0;
    int sy = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CaptureArea&) const = default;
};

// Full screen takes all of it; the square is the centred one whose side is the screen's
// shorter side (the width on a tall screen, the height on a wide one).
CaptureArea CaptureAreaFor(int screen_width, int screen_height, bool bFullScreen);

// The texture's pixels as the file writer takes them (bottom row first, opaque), read from
// the texture itself on the writer's thread: a capture's pixels are not written after it is
// taken. An empty picture (which the writer refuses) for no texture.
engine::PngFileWriter::Picture PictureOf(std::shared_ptr<const engine::Texture2D> texture);

// "{product}_Capture{0}_yyyy-MM-dd_HH-mm-ss.png": the gallery fills the "{0}".
std::string GalleryFileName(const std::string& product, const std::tm& local);
// The album: the product name followed by " Captures".
std::string GalleryAlbum(const std::string& product);

}  // namespace screenshot
