/*
 * Holds released SDL textures in a list ordered by age, so that a request for the same size can
 * take one instead of creating it. Give appends and Take removes, and bytes_ follows both. The
 * byte limit and the idle limit both evict from the front, through DestroyOldest.
 */
#include "platform/render/texture_storage_pool.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

double TextureStoragePool::Now() {
    return double(SDL_GetTicks64()) / 1000.0;
}

std::size_t TextureStoragePool::BytesOf(int width, int height) {
    return std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4;
}

SDL_Texture* TextureStoragePool::Take(int width, int height) {
    // The most recently kept first: it is the likeliest to be warm.
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
        if (it->width != width || it->height != height) continue;
        SDL_Texture* texture = it->texture;
        bytes_ -= BytesOf(width, height);
        // A reverse iterator's base() lies one past its element, so the next one's base() is the
        // element itself: for the last of three, index 2.
        kept_.erase(std::next(it).base());
        return texture;
    }
    return nullptr;
}

bool TextureStoragePool::Has(int width, int height) const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [&](const Kept& k) { return k.width == width && k.height == height; });
}

void TextureStoragePool::Give(SDL_Texture* texture, int width, int height, double now) {
    if (!texture) return;
    const std::size_t bytes = BytesOf(width, height);
    // Storage above the whole limit would push out everything else before going itself.
    if (bytes > maxBytes_) {
        SDL_DestroyTexture(texture);
        return;
    }
    kept_.push_back({texture, width, height, now});
    bytes_ += bytes;
    while (bytes_ > maxBytes_) DestroyOldest();
}

// Stopping at the first young entry is enough as long as callers pass Give times that do not run
// backwards.
void TextureStoragePool::Trim(double now) {
    while (!kept_.empty() && now - kept_.front().since > maxIdleSeconds_) DestroyOldest();
}

void TextureStoragePool::Clear() {
    while (!kept_.empty()) DestroyOldest();
}

void TextureStoragePool::DestroyOldest() {
    // Copied, because erase invalidates a reference to the front entry.
    const Kept oldest = kept_.front();
    kept_.erase(kept_.begin());
    bytes_ -= BytesOf(oldest.width, oldest.height);
    SDL_DestroyTexture(oldest.texture);
}

}  // namespace engine
