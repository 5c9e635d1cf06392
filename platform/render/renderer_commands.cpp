// Sending draw commands to SDL.
#include <SDL2/SDL.h>

#include "platform/core/log.h"
#include "platform/render/renderer.h"

namespace engine {

// Binds the target only when SDL does not already have it. When the bind fails, the screen is
// bound instead and sdlTargetFailed_ makes Execute skip clears and geometry until the next Target
// command, so drawing meant for a texture never lands on the screen.
void Renderer::ExecuteTarget(SDL_Texture* target) {
    sdlTargetFailed_ = false;
    if (SDL_GetRenderTarget(renderer_) != target && SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_SetRenderTarget(renderer_, nullptr);
        sdlTargetFailed_ = target != nullptr;
        target = nullptr;
    }
    sdlTarget_ = target;
    // Each bind starts unclipped, so RestoreTargetState and WithSdlTarget copy the clip beforehand
    // and reapply it afterwards.
    sdlClipped_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::ExecuteClip(const RectInt& clip) {
    sdlClipped_ = true;
    // The clip is kept as requested, not as the substitute pixel, so restoring an empty clip takes
    // the same path again.
    sdlClip_ = clip;
    // SDL treats an empty rectangle as "no clip": clip to a pixel outside the target instead.
    SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
    if (clip.empty()) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Runs the half-open range from..to; RealiseFrame passes executed_ as the start, so a frame drawn
// in parts repeats no command.
void Renderer::Execute(const DrawList& list, size_t from, size_t to) {
    static_assert(sizeof(Color32) == sizeof(SDL_Color));
    for (size_t i = from; i < to; ++i) {
        const DrawCommand& c = list.commands[i];
        switch (c.kind) {
            case DrawCommand::Kind::Target:
                ExecuteTarget(c.texture);
                break;
            case DrawCommand::Kind::Clip:
                ExecuteClip(c.rect);
                break;
            case DrawCommand::Kind::Clear: {
                if (sdlTargetFailed_) break;
                // Overwrite, alpha included, so a transparent clear leaves a transparent target.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                if (c.whole) {
                    SDL_RenderClear(renderer_);
                } else {
                    const SDL_Rect r{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
                    SDL_RenderFillRect(renderer_, &r);
                }
                // Geometry without a texture takes its blending from this draw state, so it must
                // not stay at NONE.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                break;
            }
            case DrawCommand::Kind::Geometry: {
                if (sdlTargetFailed_) break;
                // xy and uv hold two floats per vertex: firstVertex 4 starts at xy[8] but
                // colors[4]. Indices therefore count from the batch's own first vertex.
                const size_t v = size_t(c.firstVertex);
                if (SDL_RenderGeometryRaw(renderer_, c.texture, &list.xy[2 * v], 2 * sizeof(float),
                                          reinterpret_cast<const SDL_Color*>(&list.colors[v]),
                                          sizeof(SDL_Color), &list.uv[2 * v], 2 * sizeof(float),
                                          c.vertexCount, &list.indices[size_t(c.firstIndex)],
                                          c.indexCount, sizeof(int)) != 0 &&
                    !geometryErrorLogged_) {
                    geometryErrorLogged_ = true;  // once: a broken batch would repeat every frame
                    LogError(std::string("Renderer: a batch was refused: ") + SDL_GetError());
                }
                // Refused batches are counted too.
                stats_.geometryCalls++;
                break;
            }
        }
    }
}

}  // namespace engine
