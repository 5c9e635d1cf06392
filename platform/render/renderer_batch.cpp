// Quads into batched SDL_RenderGeometry calls, clip rectangles and target binding.
#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace engine {

void Renderer::SubmitQuad(const Texture* texture, const float xy[8], const Vec2 uv[4], Color tint) {
    SDL_Texture* sdl = texture ? texture->sdlTextureFor(*this) : nullptr;
    if (texture && !sdl) return;  // logged when the GPU copy failed
    if (batchOpen_ && sdl != batchTexture_) Flush();
    batchOpen_ = true;
    batchTexture_ = sdl;

    const int base = int(batchXY_.size() / 2);
    batchXY_.insert(batchXY_.end(), xy, xy + 8);
    // Render targets hold their top row first; CPU textures their bottom row.
    const bool flipV = texture && texture->gpuTopRowFirst();
    // SDL refuses a whole batch when one coordinate strays outside 0..1, and tiling sums can
    // land a hair past the edge: clamp here, where every quad passes.
    for (int i = 0; i < 4; ++i) {
        const float u = std::clamp(uv[i].x, 0.0f, 1.0f), v = std::clamp(uv[i].y, 0.0f, 1.0f);
        batchUV_.push_back(u);
        batchUV_.push_back(flipV ? 1.0f - v : v);
    }
    const Color32 c = ToColor32(tint);
    for (int i = 0; i < 4; ++i) batchColor_.push_back(c);
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    batchIndex_.insert(batchIndex_.end(), quad, quad + 6);
    stats_.quads++;
}

void Renderer::Flush() {
    if (!batchOpen_) return;
    batchOpen_ = false;
    const int vertices = int(batchXY_.size() / 2);
    if (vertices > 0) {
        static_assert(sizeof(Color32) == sizeof(SDL_Color));
        if (SDL_RenderGeometryRaw(renderer_, batchTexture_, batchXY_.data(), 2 * sizeof(float),
                                  reinterpret_cast<const SDL_Color*>(batchColor_.data()),
                                  sizeof(SDL_Color), batchUV_.data(), 2 * sizeof(float), vertices,
                                  batchIndex_.data(), int(batchIndex_.size()), sizeof(int)) != 0 &&
            !geometryErrorLogged_) {
            geometryErrorLogged_ = true;  // once: a broken batch would repeat every frame
            LogError(std::string("Renderer: a batch was refused: ") + SDL_GetError());
        }
        stats_.geometryCalls++;
    }
    batchXY_.clear();
    batchUV_.clear();
    batchColor_.clear();
    batchIndex_.clear();
    batchTexture_ = nullptr;
}

void Renderer::SetClip(const RectInt& clip) {
    Flush();
    clip_ = clip;
    // SDL treats an empty rectangle as "no clip": clip to a pixel outside the target instead.
    SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
    if (clip.empty()) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::RestoreTargetState() {
    SDL_Texture* want = drawing_ ? drawing_->sdlTextureFor(*this) : nullptr;
    if (SDL_GetRenderTarget(renderer_) != want) SDL_SetRenderTarget(renderer_, want);
    SetClip(clip_);
}

bool Renderer::BindTarget(RenderTexture* target) {
    Flush();
    SDL_Texture* sdl = nullptr;
    if (target) {
        sdl = target->sdlTextureFor(*this);
        if (!sdl) return false;
    }
    drawing_ = target;
    if (SDL_GetRenderTarget(renderer_) != sdl && SDL_SetRenderTarget(renderer_, sdl) != 0) {
        drawing_ = nullptr;
        SDL_SetRenderTarget(renderer_, nullptr);
        return false;
    }
    clip_ =
        target ? RectInt{0, 0, target->width(), target->height()} : RectInt{0, 0, width_, height_};
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

void Renderer::ClearViewport(const RectInt& pixels, Color color) {
    Flush();
    const Color32 c = ToColor32(color);
    // Overwrite, alpha included, so a transparent clear leaves a transparent target.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const int tw = drawing_ ? drawing_->width() : width_;
    const int th = drawing_ ? drawing_->height() : height_;
    if (pixels == RectInt{0, 0, tw, th}) {
        SDL_RenderClear(renderer_);
    } else {
        SDL_Rect r{pixels.x, pixels.y, pixels.width, pixels.height};
        SDL_RenderFillRect(renderer_, &r);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::ForgetTarget(const RenderTexture* target) {
    if (active_ == target) active_ = nullptr;
    if (drawing_ == target) {
        Flush();
        drawing_ = nullptr;
        if (renderer_) SDL_SetRenderTarget(renderer_, nullptr);
    }
}

}  // namespace engine
