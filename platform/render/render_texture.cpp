#include "platform/render/render_texture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/resources/png_image.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::clamp(width, 1, kMaxImageSide), std::clamp(height, 1, kMaxImageSide), true) {}

RenderTexture::~RenderTexture() {
    // The renderer must not keep reading a target that is gone.
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetTarget(this);
}

RenderTexture* RenderTexture::active() {
    Renderer* renderer = Renderer::Current();
    return renderer ? renderer->activeTexture() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* target) {
    if (Renderer* renderer = Renderer::Current()) renderer->SetActiveTexture(target);
}

SDL_Texture* RenderTexture::CreateGpu(SDL_Renderer* renderer) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width(), height());
    if (!texture) return nullptr;
    // A new target starts transparent, not with whatever the driver left in the memory.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    return texture;
}

}  // namespace engine
