// Recording: quads into batches (BatchWindow), clip rectangles, clears and target binding, as
// draw commands of the frame (or, outside a frame, of a list sent to SDL at once).
#include <algorithm>

#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace engine {

namespace {

// One corner of a quad being cut to the clip: target pixels and texture coordinates.
struct ClipVertex {
    float x, y, u, v;
};

// Cuts the convex polygon `in` (n corners) to the half-plane where `inside` holds, crossing
// points interpolated along the edges; at most n + 1 corners come out.
template <class Inside, class Cross>
int ClipPolygon(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) {
            const float t = cross(a, b);
            out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                        a.v + (b.v - a.v) * t};
        }
    }
    return m;
}

// The quad cut to `clip` (whole pixels): up to eight corners of a convex polygon. The quad's
// texture mapping is affine, so the cut corners sample exactly what the scissor would have
// left, and pixels are covered by their centres either way.
int ClipQuad(const ClipVertex quad[4], const RectInt& clip, ClipVertex out[8]) {
    const float x0 = float(clip.x), y0 = float(clip.y);
    const float x1 = float(clip.x + clip.width), y1 = float(clip.y + clip.height);
    ClipVertex a[8], b[8];
    int n = ClipPolygon(
        quad, 4, a, [&](const ClipVertex& p) { return p.x >= x0; },
        [&](const ClipVertex& p, const ClipVertex& q) { return (x0 - p.x) / (q.x - p.x); });
    n = ClipPolygon(
        a, n, b, [&](const ClipVertex& p) { return p.x <= x1; },
        [&](const ClipVertex& p, const ClipVertex& q) { return (x1 - p.x) / (q.x - p.x); });
    n = ClipPolygon(
        b, n, a, [&](const ClipVertex& p) { return p.y >= y0; },
        [&](const ClipVertex& p, const ClipVertex& q) { return (y0 - p.y) / (q.y - p.y); });
    n = ClipPolygon(
        a, n, out, [&](const ClipVertex& p) { return p.y <= y1; },
        [&](const ClipVertex& p, const ClipVertex& q) { return (y1 - p.y) / (q.y - p.y); });
    return n;
}

}  // namespace

void Renderer::SubmitQuad(const Texture* texture, const float xy[8], const Vec2 uv[4], Color tint) {
    SDL_Texture* sdl = texture ? texture->sdlTextureFor(*this) : nullptr;
    if (texture && !sdl) return;  // logged when the GPU copy failed
    stats_.quads++;

    // Render targets hold their top row first; CPU textures their bottom row.
    const bool flipV = texture && texture->gpuTopRowFirst();
    ClipVertex corners[8];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {xy[i * 2], xy[i * 2 + 1], uv[i].x, flipV ? 1.0f - uv[i].y : uv[i].y};
    }
    // The clip is applied here rather than by SDL's scissor, so clipped pictures (a pattern
    // inside its part's mask) stay in the batch of the pictures around them.
    int count = 4;
    const float cx0 = float(clip_.x), cy0 = float(clip_.y);
    const float cx1 = float(clip_.x + clip_.width), cy1 = float(clip_.y + clip_.height);
    float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, xy[i * 2]), maxX = std::max(maxX, xy[i * 2]);
        minY = std::min(minY, xy[i * 2 + 1]), maxY = std::max(maxY, xy[i * 2 + 1]);
    }
    if (clip_.empty() || maxX <= cx0 || minX >= cx1 || maxY <= cy0 || minY >= cy1) return;
    if (minX < cx0 || maxX > cx1 || minY < cy0 || maxY > cy1) {
        ClipVertex quad[4] = {corners[0], corners[1], corners[2], corners[3]};
        count = ClipQuad(quad, clip_, corners);
        if (count < 3) return;
    }

    const std::uint64_t serial = texture ? texture->gpuSerial() : 0;
    BatchWindow::Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (int i = 1; i < count; ++i) {
        box.x0 = std::min(box.x0, corners[i].x), box.x1 = std::max(box.x1, corners[i].x);
        box.y0 = std::min(box.y0, corners[i].y), box.y1 = std::max(box.y1, corners[i].y);
    }
    int join = batches_.Find(sdl, serial, box);
    if (join < 0) {
        if (batches_.full()) EmitOldestBatch();
        join = batches_.Open(sdl, serial);
    }
    BatchWindow::Batch& batch = batches_.at(join);
    batch.Cover(box);
    const int base = batch.vertexCount();
    const Color32 c = ToColor32(tint);
    // SDL refuses a whole batch when one coordinate strays outside 0..1, and tiling sums can
    // land a hair past the edge: clamp here, where every quad passes.
    for (int i = 0; i < count; ++i) {
        batch.xy.push_back(corners[i].x);
        batch.xy.push_back(corners[i].y);
        batch.uv.push_back(std::clamp(corners[i].u, 0.0f, 1.0f));
        batch.uv.push_back(std::clamp(corners[i].v, 0.0f, 1.0f));
        batch.colors.push_back(c);
    }
    // A fan over the convex corners: two triangles for a whole quad.
    for (int i = 1; i + 1 < count; ++i) {
        const int tri[3] = {base, base + i, base + i + 1};
        batch.indices.insert(batch.indices.end(), tri, tri + 3);
    }
}

void Renderer::EmitOldestBatch() {
    const DrawCommand c = batches_.TakeOldest(*out_);
    if (c.vertexCount > 0) Emit(c);
}

void Renderer::Flush() {
    while (!batches_.empty()) EmitOldestBatch();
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
    // Quads are cut to the clip as they are submitted: a clip change does not break a batch.
    clip_ = clip;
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
