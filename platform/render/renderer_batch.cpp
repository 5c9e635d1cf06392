// Recording: quads into batches, clip rectangles, clears and target binding, as draw
// commands of the frame (or, outside a frame, of a list sent to SDL at once).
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
    float bx0 = corners[0].x, bx1 = corners[0].x, by0 = corners[0].y, by1 = corners[0].y;
    for (int i = 1; i < count; ++i) {
        bx0 = std::min(bx0, corners[i].x), bx1 = std::max(bx1, corners[i].x);
        by0 = std::min(by0, corners[i].y), by1 = std::max(by1, corners[i].y);
    }
    const bool ofOpen = batchOpen_ && sdl == batchTexture_ && serial == batchSerial_;
    const bool ofLater = later_.open && sdl == later_.texture && serial == later_.serial;
    // A quad of the earlier batch's texture may join it past the later batch when its bounds
    // stay clear of everything that batch draws (touching is clear: pixels are covered by
    // their centres, an edge's by one side only). Drawn earlier, it covers nothing it should
    // not, so a list of items alternating two pages stays two calls.
    const bool clearOfLater =
        bx1 <= later_.x0 || bx0 >= later_.x1 || by1 <= later_.y0 || by0 >= later_.y1;
    bool toLater = false;
    if (!batchOpen_) {
        OpenBatch(sdl, serial);
    } else if (!later_.open) {
        if (!ofOpen) {
            later_.Open(sdl, serial);
            toLater = true;
        }
    } else if (ofLater) {
        toLater = true;
    } else if (!(ofOpen && clearOfLater)) {
        FlushEarlier();
        if (!(batchTexture_ == sdl && batchSerial_ == serial)) {
            later_.Open(sdl, serial);
            toLater = true;
        }
    }

    std::vector<float>& xyOut = toLater ? later_.xy : out_->xy;
    std::vector<float>& uvOut = toLater ? later_.uv : out_->uv;
    std::vector<Color32>& colorsOut = toLater ? later_.colors : out_->colors;
    std::vector<int>& indicesOut = toLater ? later_.indices : out_->indices;
    const int base = int(xyOut.size() / 2 - (toLater ? 0 : batchFirstVertex_));
    if (toLater) {
        later_.x0 = std::min(later_.x0, bx0), later_.x1 = std::max(later_.x1, bx1);
        later_.y0 = std::min(later_.y0, by0), later_.y1 = std::max(later_.y1, by1);
    }
    const Color32 c = ToColor32(tint);
    // SDL refuses a whole batch when one coordinate strays outside 0..1, and tiling sums can
    // land a hair past the edge: clamp here, where every quad passes.
    for (int i = 0; i < count; ++i) {
        xyOut.push_back(corners[i].x);
        xyOut.push_back(corners[i].y);
        uvOut.push_back(std::clamp(corners[i].u, 0.0f, 1.0f));
        uvOut.push_back(std::clamp(corners[i].v, 0.0f, 1.0f));
        colorsOut.push_back(c);
    }
    // A fan over the convex corners: two triangles for a whole quad.
    for (int i = 1; i + 1 < count; ++i) {
        const int tri[3] = {base, base + i, base + i + 1};
        indicesOut.insert(indicesOut.end(), tri, tri + 3);
    }
}

void Renderer::LaterBatch::Open(SDL_Texture* t, std::uint64_t s) {
    open = true;
    texture = t;
    serial = s;
    xy.clear();
    uv.clear();
    colors.clear();
    indices.clear();
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
}

void Renderer::OpenBatch(SDL_Texture* texture, std::uint64_t serial) {
    batchOpen_ = true;
    batchTexture_ = texture;
    batchSerial_ = serial;
    batchFirstVertex_ = out_->xy.size() / 2;
    batchFirstIndex_ = out_->indices.size();
}

void Renderer::FlushEarlier() {
    EmitOpenBatch();
    if (!later_.open) return;
    // The later batch becomes the open one, its vertices now in the list.
    later_.open = false;
    DrawList& out = *out_;
    OpenBatch(later_.texture, later_.serial);
    out.xy.insert(out.xy.end(), later_.xy.begin(), later_.xy.end());
    out.uv.insert(out.uv.end(), later_.uv.begin(), later_.uv.end());
    out.colors.insert(out.colors.end(), later_.colors.begin(), later_.colors.end());
    out.indices.insert(out.indices.end(), later_.indices.begin(), later_.indices.end());
}

void Renderer::EmitOpenBatch() {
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

void Renderer::Flush() {
    FlushEarlier();
    EmitOpenBatch();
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
