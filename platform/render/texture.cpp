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

bool Texture::EnsureGpu(Renderer& renderer) const {
    if (gpu_ && gpuOwner_ != &renderer) ReleaseGpu();  // made by another renderer
    if (gpu_) return true;
    if (gpuFailed_ || !renderer.sdlRenderer()) return false;
    // Making a target switches SDL's target for a moment: queued draws go first and the
    // renderer's clip is set again afterwards.
    renderer.BeforeTextureChange();
    gpu_ = reusesStorage_ ? renderer.keptStorage().Take(width_, height_) : nullptr;
    if (!gpu_) gpu_ = CreateGpu(renderer.sdlRenderer());
    renderer.RestoreTargetState();
    if (!gpu_) {
        gpuFailed_ = true;
        LogError(std::string("Cannot make a GPU texture for '") + name() + "': " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, ToScaleMode(filterMode_));
    gpuOwner_ = &renderer;
    renderer.RegisterTexture(this);
    gpuStale_ = true;
    gpuRowsSent_ = 0;
    return true;
}

SDL_Texture* Texture::sdlTextureFor(Renderer& renderer) const {
    if (!EnsureGpu(renderer)) return nullptr;
    if (gpuStale_) {
        // Draws queued with the old pixels must go out before the pixels change.
        renderer.BeforeTextureChange();
        // A refresh going up in bands is finished now: nothing half sent is ever drawn.
        if (gpuRowsSent_ > 0 && uploadsRows()) {
            UploadGpuRows(gpu_, gpuRowsSent_, height_ - gpuRowsSent_);
        } else {
            UploadGpu(gpu_);
        }
        gpuStale_ = false;
        gpuRowsSent_ = 0;
        NoteGpuChanged();
    }
    return gpu_;
}

bool Texture::UploadPart(Renderer& renderer, std::size_t maxBytes, bool atLeastOne,
                         std::size_t& sent) const {
    if (gpu_ && gpuOwner_ != &renderer) ReleaseGpu();  // made by another renderer
    if (gpu_ && !gpuStale_) return true;
    std::size_t left = maxBytes;
    if (!gpu_) {
        const std::size_t cost = storageCostFor(renderer);
        if (cost > left && !atLeastOne) return false;
        if (!EnsureGpu(renderer)) return true;  // nothing to wait for: draws skip it (logged)
        sent += cost;
        left = left > cost ? left - cost : 0;
        atLeastOne = false;
    }
    if (!uploadsRows()) {
        // All or nothing: the whole picture counts as rows.
        if (rowsCost(height_) > left && !atLeastOne) return false;
        sdlTextureFor(renderer);
        sent += rowsCost(height_);
        return true;
    }
    const int remaining = height_ - gpuRowsSent_;
    int rows = int(std::min<std::size_t>(left / rowsCost(1), std::size_t(remaining)));
    if (rows == 0) {
        if (!atLeastOne) return false;
        rows = 1;
    }
    renderer.BeforeTextureChange();
    UploadGpuRows(gpu_, gpuRowsSent_, rows);
    sent += rowsCost(rows);
    gpuRowsSent_ += rows;
    if (gpuRowsSent_ < height_) return false;
    gpuStale_ = false;
    gpuRowsSent_ = 0;
    NoteGpuChanged();
    return true;
}

std::size_t Texture::storageCostFor(const Renderer& renderer) const {
    return reusesStorage_ && renderer.keptStorage().Has(width_, height_) ? 0 : storageCost();
}

void Texture::ReleaseGpu() const {
    if (!gpu_) return;
    if (gpuOwner_) {
        gpuOwner_->BeforeTextureChange();
        gpuOwner_->UnregisterTexture(this);
    }
    if (reusesStorage_ && gpuOwner_) {
        gpuOwner_->keptStorage().Give(gpu_, width_, height_, TextureStoragePool::Now());
    } else {
        SDL_DestroyTexture(gpu_);
    }
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
    gpuStale_ = true;
    gpuRowsSent_ = 0;
}

}  // namespace engine
