#pragma once
// Textures: an image the renderer can draw. The GPU copy (an SDL texture) is made and
// refreshed on the main thread only, lazily, the first time a draw needs it; everything else
// (size, filter, CPU pixels) may be set up anywhere, so the decode worker can build one.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/resources/asset.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Renderer;

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Asset {
public:
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    // The GPU copy for the current renderer, made or refreshed now if needed. Main thread
    // only. Null without a renderer, or when the GPU copy cannot be made (logged once).
    SDL_Texture* sdlTexture() const;
    SDL_Texture* sdlTextureFor(Renderer& renderer) const;
    // Brings the GPU copy up to date in parts, so that a big picture need not go up in one
    // frame: the first part makes the GPU storage, later ones send bands of rows. Does the
    // parts that fit in `maxBytes` of cost (several in one call when they fit), adding their
    // cost to `sent`; with `atLeastOne`, also the next part when even that does not fit. True
    // once the GPU copy is complete, also when there is nothing to send or no GPU copy can be
    // made. A copy still missing rows is never drawn: sdlTextureFor sends the rest first.
    // Main thread only.
    bool UploadPart(Renderer& renderer, std::size_t maxBytes, bool atLeastOne,
                    std::size_t& sent) const;
    // What the parts cost. Making the storage counts its whole size: Mesa's software GL fills
    // new storage with zeros, and faulting in that fresh memory is most of what a new texture
    // costs (measured: 6 ms for 2048 x 1024, in a bare SDL program too); storage kept by the
    // renderer from a released picture of the same size costs nothing. Rows sent into it count
    // a quarter of their bytes: 8 MB of rows take about 1 ms, a sixth of the storage's time.
    std::size_t storageCost() const { return std::size_t(width_) * std::size_t(height_) * 4; }
    std::size_t storageCostFor(const Renderer& renderer) const;
    std::size_t rowsCost(int rows) const {
        const std::size_t cost = std::size_t(width_) * std::size_t(rows > 0 ? rows : 0);
        return cost > 0 ? cost : 1;
    }
    // True when the GPU copy holds the top row first (render targets, drawn by SDL); CPU
    // textures upload bottom row first and are sampled the other way up.
    bool gpuTopRowFirst() const { return gpuTopRowFirst_; }
    // Drops the GPU copy (the renderer is going away, or memory is short); it is remade on
    // the next draw.
    void ReleaseGpu() const;
    // Changes whenever the GPU copy may show different pixels (made, refreshed, drawn into,
    // filtered differently), and is never the same for two textures: a frame that names the
    // same serials draws the same.
    std::uint64_t gpuSerial() const { return gpuSerial_; }
    // The renderer drew into this target outside the frame.
    void NoteGpuChanged() const;

protected:
    Texture(int width, int height, bool gpuTopRowFirst)
        : width_(width), height_(height), gpuTopRowFirst_(gpuTopRowFirst) {}
    void SetSize(int width, int height);
    // The GPU copy is a static RGBA picture of the texture's size that every refresh fills
    // whole: its storage may come from, and go back to, the renderer's pool.
    void AllowStorageReuse() { reusesStorage_ = true; }
    // The CPU side changed: refresh the GPU copy before its next use.
    void MarkGpuStale() const {
        gpuStale_ = true;
        gpuRowsSent_ = 0;  // rows sent before this change show the old pixels
    }

    // Kind-specific: make the SDL texture, and fill it from the CPU side when stale.
    virtual SDL_Texture* CreateGpu(SDL_Renderer* renderer) const = 0;
    virtual bool UploadGpu(SDL_Texture* /*texture*/) const { return true; }
    // Sends rows [first, first + count) (as the CPU side stores them) of a refresh in bands;
    // the last band is the one that ends at the texture's height. Kinds that cannot send
    // part of their pixels send everything in their first band.
    virtual bool UploadGpuRows(SDL_Texture* texture, int first, int count) const {
        (void)count;
        return first == 0 ? UploadGpu(texture) : true;
    }
    virtual bool uploadsRows() const { return false; }

private:
    // The GPU copy for `renderer`, made now if there is none (its pixels still to send).
    bool EnsureGpu(Renderer& renderer) const;

    int width_ = 0;
    int height_ = 0;
    bool gpuTopRowFirst_ = false;
    FilterMode filterMode_ = FilterMode::Bilinear;
    mutable SDL_Texture* gpu_ = nullptr;
    mutable Renderer* gpuOwner_ = nullptr;
    mutable bool gpuStale_ = true;
    // Rows of the refresh under way sent so far; while stale, the GPU copy is not drawable.
    mutable int gpuRowsSent_ = 0;
    mutable bool gpuFailed_ = false;
    bool reusesStorage_ = false;
    mutable std::uint64_t gpuSerial_ = 0;
};

}  // namespace engine
