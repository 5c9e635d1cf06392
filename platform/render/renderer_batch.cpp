// Recording: quads into batches, clip rectangles, clears and target binding, as draw
// commands of the frame (or, outside a frame, of a list sent to SDL at once).
#include <algorithm>

#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace engine {

void Renderer::SubmitQuad(const Texture* texture, const float xy[8], const Vec2 uv[4], Color tint) {
    SDL_Texture* sdl = texture ? texture->sdlTextureFor(*this) : nullptr;
    if (texture && !sdl) return;  // logged when the GPU copy failed
    const std::uint64_t serial = texture ? texture->gpuSerial() : 0;
    if (batchOpen_ && (sdl != batchTexture_ || serial != batchSerial_)) Flush();
    DrawList& out = *out_;
    if (!batchOpen_) {
        batchOpen_ = true;
        batchTexture_ = sdl;
        batchSerial_ = serial;
        batchFirstVertex_ = out.xy.size() / 2;
        batchFirstIndex_ = out.indices.size();
    }

    const int base = int(out.xy.size() / 2 - batchFirstVertex_);
    out.xy.insert(out.xy.end(), xy, xy + 8);
    // Render targets hold their top row first; CPU textures their bottom row.
    const bool flipV = texture && texture->gpuTopRowFirst();
    // SDL refuses a whole batch when one coordinate strays outside 0..1, and tiling sums can
    // land a hair past the edge: clamp here, where every quad passes.
    for (int i = 0; i < 4; ++i) {
        const float u = std::clamp(uv[i].x, 0.0f, 1.0f), v = std::clamp(uv[i].y, 0.0f, 1.0f);
        out.uv.push_back(u);
        out.uv.push_back(flipV ? 1.0f - v : v);
    }
    const Color32 c = ToColor32(tint);
    for (int i = 0; i < 4; ++i) out.colors.push_back(c);
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    out.indices.insert(out.indices.end(), quad, quad + 6);
    stats_.quads++;
}

void Renderer::Flush() {
    if (!batchOpen_) return;
    batchOpen_ = false;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.texture = batchTexture_;
    c.textureSerial = batchSerial_;
    c.firstVertex = int(batchFirstVertex_);
    c.vertexCount = int(out_->xy.size() / 2 - batchFirstVertex_);
    c.firstIndex = int(batchFirstIndex_);
    c.indexCount = int(out_->indices.size() - batchFirstIndex_);
    batchTexture_ = nullptr;
    if (c.vertexCount > 0) Emit(c);
}

void Renderer::Emit(const DrawCommand& command) {
    out_->commands.push_back(command);
    if (recording_) return;
    Execute(immediate_, 0, immediate_.commands.size());
    immediate_.Clear();
}

void Renderer::BeforeTextureChange() {
    // The frame's draws may name the texture: they go out now, as SDL would have drawn them.
    if (recording_ || framePending_) {
        RealiseFrame();
    } else {
        Flush();
    }
}

void Renderer::SetClip(const RectInt& clip) {
    Flush();
    clip_ = clip;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clip;
    c.rect = clip;
    Emit(c);
}

void Renderer::RestoreTargetState() {
    const bool clipped = sdlClipped_;
    const RectInt clip = sdlClip_;
    ExecuteTarget(sdlTarget_);
    if (clipped) ExecuteClip(clip);
}

bool Renderer::BindTarget(RenderTexture* target) {
    Flush();
    SDL_Texture* sdl = nullptr;
    if (target) {
        sdl = target->sdlTextureFor(*this);
        if (!sdl) return false;
    }
    drawing_ = target;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Target;
    c.texture = sdl;
    c.textureSerial = target ? target->gpuSerial() : 0;
    Emit(c);
    if (!recording_ && sdlTargetFailed_) {
        drawing_ = nullptr;
        return false;
    }
    clip_ =
        target ? RectInt{0, 0, target->width(), target->height()} : RectInt{0, 0, width_, height_};
    return true;
}

void Renderer::ClearViewport(const RectInt& pixels, Color color) {
    Flush();
    const int tw = drawing_ ? drawing_->width() : width_;
    const int th = drawing_ ? drawing_->height() : height_;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.rect = pixels;
    c.color = ToColor32(color);
    c.whole = pixels == RectInt{0, 0, tw, th};
    Emit(c);
}

void Renderer::ForgetTarget(const RenderTexture* target) {
    if (active_ == target) active_ = nullptr;
    if (drawing_ == target) {
        Flush();
        drawing_ = nullptr;
        if (renderer_) BindTarget(nullptr);
    }
}

}  // namespace engine
