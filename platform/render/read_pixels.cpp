#include "platform/render/read_pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace engine {

bool ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY, RenderTexture* from) {
    Renderer* renderer = Renderer::Current();
    if (!renderer) return false;
    RenderTexture* target = from ? from : renderer->readTarget();
    const int tw = target ? target->width() : renderer->width();
    const int th = target ? target->height() : renderer->height();

    // Whole pixels; then cut to what both the target and the texture hold.
    RectInt area{int(std::lround(source.x)), int(std::lround(source.y)),
                 int(std::lround(source.width)), int(std::lround(source.height))};
    int dx = destX, dy = destY;
    // Source cut by the target.
    RectInt inTarget = area.Intersect({0, 0, tw, th});
    dx += inTarget.x - area.x;
    dy += inTarget.y - area.y;
    // Then by the destination texture.
    RectInt inDest = RectInt{dx, dy, inTarget.width, inTarget.height}.Intersect(
        {0, 0, dest.width(), dest.height()});
    if (inDest.empty()) return false;
    RectInt read{inTarget.x + (inDest.x - dx), inTarget.y + (inDest.y - dy), inDest.width,
                 inDest.height};

    std::vector<Color32> pixels;
    if (!renderer->ReadTarget(target, read, pixels)) return false;
    // A read that fills the whole texture (every capture does) is one copy, not a million
    // checked pixel writes.
    if (inDest.x == 0 && inDest.y == 0 && inDest.width == dest.width() &&
        inDest.height == dest.height() && dest.SetPixels32(pixels))
        return true;
    for (int y = 0; y < read.height; ++y) {
        for (int x = 0; x < read.width; ++x) {
            dest.SetPixel32(inDest.x + x, inDest.y + y, pixels[size_t(y) * read.width + x]);
        }
    }
    return true;
}

}  // namespace engine
