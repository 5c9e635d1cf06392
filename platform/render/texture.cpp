#include "platform/render/texture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {
SDL_ScaleMode ToScaleMode(FilterMode mode) {
    return mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}
// Main thread only, as every GPU change is.
std::uint64_t g_lastGpuSerial = 0;
}  // namespace

Texture::~Texture() {
    ReleaseGpu();
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    if (!gpu_) return;
    if (gpuOwner_) gpuOwner_->BeforeTextureChange();
    SDL_SetTextureScaleMode(gpu_, ToScaleMode(mode));
    NoteGpuChanged();
}

void Texture::NoteGpuChanged() const {
    gpuSerial_ = ++g_lastGpuSerial;
}

void Texture::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A GPU texture cannot change size: make a new one on the next draw.
    ReleaseGpu();
    gpuFailed_ = false;
}

SDL_Texture* Texture::sdlTexture() const {
    Renderer* renderer = Renderer::Current();
    return renderer ? sdlTextureFor(*renderer) : nullptr;
}

SDL_Texture* Texture::sdlTextureFor(Renderer& renderer) const {
    if (gpu_ && gpuOwner_ != &renderer) ReleaseGpu();  // made by another renderer
    if (!gpu_) {
        if (gpuFailed_ || !renderer.sdlRenderer()) return nullptr;
        // Making a target switches SDL's target for a moment: queued draws go first and the
        // renderer's clip is set again afterwards.
        renderer.BeforeTextureChange();
        gpu_ = CreateGpu(renderer.sdlRenderer());
        renderer.RestoreTargetState();
        if (!gpu_) {
            gpuFailed_ = true;
            LogError(std::string("Cannot make a GPU texture for '") + name() +
                     "': " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(gpu_, ToScaleMode(filterMode_));
        gpuOwner_ = &renderer;
        renderer.RegisterTexture(this);
        gpuStale_ = true;
    }
    if (gpuStale_) {
        // Draws queued with the old pixels must go out before the pixels change.
        renderer.BeforeTextureChange();
        UploadGpu(gpu_);
        gpuStale_ = false;
        NoteGpuChanged();
    }
    return gpu_;
}

void Texture::ReleaseGpu() const {
    if (!gpu_) return;
    if (gpuOwner_) {
        gpuOwner_->BeforeTextureChange();
        gpuOwner_->UnregisterTexture(this);
    }
    SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
    gpuStale_ = true;
}

}  // namespace engine
