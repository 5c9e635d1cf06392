#pragma once
// The player's window: the game's icon, and a smallest size at which every screen still fits
// (the layouts scale down to a 640x360 window and no further).
#include <memory>

struct SDL_Window;
struct SDL_Surface;

namespace engine {
class ResourceCatalogue;
class Texture2D;
}  // namespace engine

namespace app {

inline constexpr int kMinimumWindowWidth = 640;
inline constexpr int kMinimumWindowHeight = 360;
inline constexpr const char* kWindowIconPath = "ui/app_icon";

// A missing or damaged icon is logged and the window keeps the system's; never fatal.
void DressGameWindow(SDL_Window& window, engine::ResourceCatalogue& resources);

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The texture's pixels as an RGBA surface, top row first as SDL wants; null if SDL has no
// memory for it.
SurfacePtr SurfaceFromTexture(const engine::Texture2D& texture);

}  // namespace app
