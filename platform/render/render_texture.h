#pragma once
// An off-screen render target of a fixed size: cameras draw into it, ReadPixels reads it back,
// and it can be drawn like any texture.
#include "platform/render/texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // Sizes are clamped to 1..8192.
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    // The render texture ReadPixels reads when no other target is being drawn; null is the
    // screen. Kept by the current renderer.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

protected:
    SDL_Texture* CreateGpu(SDL_Renderer* renderer) const override;
};

}  // namespace engine
