/*
 * Works out which part of the screen a capture takes, wraps a texture's pixels for the PNG writer,
 * and makes the gallery's names. The functions keep no state.
 */
#include "screenshot/capture_picture.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace screenshot {

CaptureArea CaptureAreaFor(int screen_width, int screen_height, bool bFullScreen) {
    if (bFullScreen) return {0, 0, screen_width, screen_height};
    // On a 1080 x 1920 screen the side is 1080 and the origin (0, 420).
    const int side = std::min(screen_width, screen_height);
    return {(screen_width - side) / 2, (screen_height - side) / 2, side, side};
}

engine::PngFileWriter::Picture PictureOf(std::shared_ptr<const engine::Texture2D> texture) {
    engine::PngFileWriter::Picture picture;
    if (!texture) return picture;
    picture.width = texture->width();
    picture.height = texture->height();
    picture.order = engine::RowOrder::BottomFirst;
    picture.opaque = true;
    const auto& pixels = texture->pixels32();
    static_assert(sizeof(pixels[0]) == 4, "a pixel is four bytes, R G B A");
    // The writer goes by width and height, so a pixel count that doesn't match them yields the
    // empty picture instead.
    if (pixels.size() != size_t(picture.width) * size_t(picture.height)) return {};
    // The writer reads the texture's own pixels: the picture holds the texture, not a copy.
    picture.shared = std::shared_ptr<const std::uint8_t>(
        texture, reinterpret_cast<const std::uint8_t*>(pixels.data()));
    return picture;
}

std::string GalleryFileName(const std::string& product, const std::tm& local) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    // The second argument is itself the text "{0}", which passes through the formatting unchanged
    // and is left for the gallery.
    return fmt::format("{0}_Capture{1}_{2}.png", product, "{0}", stamp);
}

std::string GalleryAlbum(const std::string& product) {
    return product + " Captures";
}

}  // namespace screenshot
