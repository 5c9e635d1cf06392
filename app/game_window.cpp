/*
 * Fixes the window's smallest size and swaps in the game's icon, which is loaded as a texture and
 * copied into an SDL surface. Every surface made here is held by a SurfacePtr, so it is freed on
 * each way out.
 */
#include "app/game_window.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/resources/resource_catalogue.h"

namespace app {

void SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr SurfaceFromTexture(const engine::Texture2D& texture) {
    const int w = texture.width(), h = texture.height();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    // The texture keeps its bottom row first.
    const auto& pixels = texture.pixels32();
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    for (int row = 0; row < h; ++row) {
        // The pitch counts bytes and may exceed the row's own width, while the texture offset
        // counts whole pixels. With h = 3, surface row 0 is read from texture row 2 and surface
        // row 2 from texture row 0.
        std::memcpy(bytes + static_cast<size_t>(row) * surface->pitch,
                    pixels.data() + static_cast<size_t>(h - 1 - row) * w,
                    static_cast<size_t>(w) * sizeof(engine::Color32));
    }
    return surface;
}

void DressGameWindow(SDL_Window& window, engine::ResourceCatalogue& resources) {
    SDL_SetWindowMinimumSize(&window, kMinimumWindowWidth, kMinimumWindowHeight);
    auto icon = resources.Load<engine::Texture2D>(kWindowIconPath);
    SurfacePtr surface = icon ? SurfaceFromTexture(*icon) : nullptr;
    if (!surface) {
        // Appended rather than chained with +: GCC 12 sees a false out-of-bounds copy in the
        // chain once <string> comes from a precompiled header.
        std::string text = "Window: no icon from ";
        text.append(kWindowIconPath).append("; the window keeps the system's");
        engine::LogWarning(text);
        return;
    }
    // SDL copies the pixels, so the surface may be freed on return.
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace app
