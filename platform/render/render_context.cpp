/*
 * Turns sprites and world-space quads into textured quads in target pixels and keeps the stack of
 * clip rectangles. Plain, sliced and tiled sprites all end in DrawQuad, which applies the view and
 * submits to the renderer. Sliced and tiled drawing first split the quad into three bands per
 * axis, work in fractions of the quad, and map back to world space through its edge vectors. Clips
 * nest: a push narrows the current clip, and each push needs a matching pop to restore it.
 */
#include "platform/render/render_context.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// Inverts the 2x2 part through its determinant; the last column undoes the offset after that
// inverse. A scale of 2 with offset 10 becomes a scale of 0.5 with offset -5.
ViewTransform ViewTransform::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float det = a * e - b * d;
    ViewTransform inv;
    if (std::fabs(det) < 1e-20f) return inv;  // degenerate view: identity rather than NaNs
    const float k = 1.0f / det;
    inv.m[0][0] = e * k;
    inv.m[0][1] = -b * k;
    inv.m[0][2] = (b * f - c * e) * k;
    inv.m[1][0] = -d * k;
    inv.m[1][1] = a * k;
    inv.m[1][2] = (c * d - a * f) * k;
    return inv;
}

float RenderContext::pixelsPerUnit() const {
    return unitsToPixels_;
}

void RenderContext::DrawQuad(const Texture* texture, const Vec3 world[4], const Vec2 uv[4],
                             Color tint) {
    float xy[8];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = view_.Apply(world[i]);
        xy[i * 2] = p.x;
        xy[i * 2 + 1] = p.y;
    }
    renderer_->SubmitQuad(texture, xy, uv, tint);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Mat4& localToWorld, Color tint,
                               bool flipX, bool flipY) {
    const Rect b = sprite.bounds();
    float x0 = b.xMin(), x1 = b.xMax(), y0 = b.yMin(), y1 = b.yMax();
    // Mirroring about the pivot (the local origin).
    if (flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    // Swapping before negating keeps the low edge low: bounds -1..3 become -3..1.
    if (flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
    const Rect u = sprite.uvRect();
    float u0 = u.xMin(), u1 = u.xMax(), v0 = u.yMin(), v1 = u.yMax();
    // The corners stay in ascending order after a flip, so the texture coordinates must swap as
    // well; otherwise only the position would be mirrored and not the image.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Corners run lower-left, lower-right, upper-right, upper-left in the sprite's space; `uv`
    // must keep the same order.
    const Vec3 world[4] = {
        localToWorld.MultiplyPoint({x0, y0, 0}), localToWorld.MultiplyPoint({x1, y0, 0}),
        localToWorld.MultiplyPoint({x1, y1, 0}), localToWorld.MultiplyPoint({x0, y1, 0})};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    DrawQuad(sprite.texture(), world, uv, tint);
}

namespace {

// A quad in "fractions of the target quad" space, mapped through its two edge vectors.
struct QuadFrame {
    Vec3 origin, axisU, axisV;
    Vec3 At(float fu, float fv) const { return origin + axisU * fu + axisV * fv; }
};

// Edge U runs from corner 0 to 1 and edge V from corner 0 to 3. Corner 2 is not read, so the quad
// is taken to be a parallelogram.
QuadFrame FrameOf(const Vec3 corners[4]) {
    return {corners[0], corners[1] - corners[0], corners[3] - corners[0]};
}

void DrawPiece(RenderContext& ctx, const Texture* texture, const QuadFrame& frame, float fu0,
               float fv0, float fu1, float fv1, float u0, float v0, float u1, float v1,
               Color tint) {
    // Bands without extent, such as a border of zero, are dropped here, so callers need not test
    // for them.
    if (fu1 <= fu0 || fv1 <= fv0) return;
    const Vec3 world[4] = {frame.At(fu0, fv0), frame.At(fu1, fv0), frame.At(fu1, fv1),
                           frame.At(fu0, fv1)};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    ctx.DrawQuad(texture, world, uv, tint);
}

// The three bands along one axis: fixed border, stretched middle, fixed border. Borders
// shrink evenly when the length cannot hold both.
struct Bands {
    float f[4];  // fractions of the quad
    float t[4];  // texture coordinates
};

// Length 10 with 20 px borders at 0.1 units per pixel gives borders of 2 and fractions 0, 0.2,
// 0.8, 1. At length 3 they shrink by 0.75 to 1.5 each, and the middle band vanishes. The texture
// coordinates do not shrink: the whole border image is squeezed into the smaller band.
Bands MakeBands(float length, float lowPx, float highPx, float unitsPerPixel, float tex0,
                float tex1, float texSize) {
    float low = lowPx * unitsPerPixel, high = highPx * unitsPerPixel;
    if (low + high > length && low + high > 0) {
        const float k = length / (low + high);
        low *= k;
        high *= k;
    }
    // A quad of zero length must not divide by zero.
    const float inv = length > 0 ? 1.0f / length : 0.0f;
    return {{0, low * inv, 1 - high * inv, 1},
            {tex0, tex0 + lowPx / texSize, tex1 - highPx / texSize, tex1}};
}

// The sprite's bands along both axes of a quad `width` x `height` world units.
struct SpriteBands {
    Bands u, v;
};
// Border pixels are divided by the size of the whole texture, not of the sprite, because uvRect is
// in fractions of the texture. The sprite must have a texture.
SpriteBands MakeSpriteBands(const Sprite& sprite, float width, float height, float unitsPerPixel) {
    const Rect uv = sprite.uvRect();
    const SpriteBorder& border = sprite.border();
    const Texture* texture = sprite.texture();
    return {MakeBands(width, border.left, border.right, unitsPerPixel, uv.xMin(), uv.xMax(),
                      float(texture->width())),
            MakeBands(height, border.bottom, border.top, unitsPerPixel, uv.yMin(), uv.yMax(),
                      float(texture->height()))};
}

// Tiles [f0, f1] of one axis with pieces of `tileLength` world units (texture span t0..t1),
// calling fn(fa, fb, ta, tb) for each, the last one cut short.
template <class Fn>
void ForEachTile(float f0, float f1, float axisLength, float tileLength, float t0, float t1,
                 int maxTiles, Fn&& fn) {
    const float span = (f1 - f0) * axisLength;
    if (span <= 0) return;
    // Too many tiles, or a tile without size, are replaced by maxTiles equal ones: a span of 1000
    // with tiles of 1 and a limit of 256 uses tiles of about 3.9.
    if (tileLength <= 0 || span / tileLength > float(maxTiles)) tileLength = span / maxTiles;
    const float step = tileLength / axisLength;
    // `fa` gathers rounding error as it steps; the small margin prevents an extra sliver of a tile
    // at the far end.
    for (float fa = f0; fa < f1 - 1e-6f; fa += step) {
        const float fb = std::min(f1, fa + step);
        // The last tile shows only the share of the texture that fits: over a span of 2.5 tiles it
        // gets part = 0.5 and stops halfway from t0 to t1.
        const float part = (fb - fa) / step;
        fn(fa, fb, t0, t0 + (t1 - t0) * part);
    }
}

// Enough for any screen; a tiny tile over a huge area is drawn coarser rather than forever.
constexpr int kMaxTilesPerAxis = 256;

}  // namespace

// Draws up to nine pieces, one for each pair of bands: corners keep their border size, edges
// stretch along one axis and the centre along both.
void RenderContext::DrawSpriteSliced(const Sprite& sprite, const Vec3 corners[4], Color tint,
                                     float unitsPerPixel, bool fillCenter) {
    const QuadFrame frame = FrameOf(corners);
    const float width = frame.axisU.Length(), height = frame.axisV.Length();
    const Texture* texture = sprite.texture();
    const auto [bu, bv] = MakeSpriteBands(sprite, width, height, unitsPerPixel);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            DrawPiece(*this, texture, frame, bu.f[i], bv.f[j], bu.f[i + 1], bv.f[j + 1], bu.t[i],
                      bv.t[j], bu.t[i + 1], bv.t[j + 1], tint);
        }
    }
}

void RenderContext::DrawSpriteTiled(const Sprite& sprite, const Vec3 corners[4], Color tint,
                                    float unitsPerPixel) {
    const QuadFrame frame = FrameOf(corners);
    const float width = frame.axisU.Length(), height = frame.axisV.Length();
    // ForEachTile divides by the axis length, so a flat quad has to leave first.
    if (width <= 0 || height <= 0) return;
    const SpriteBorder& border = sprite.border();
    const Texture* texture = sprite.texture();
    const auto [bu, bv] = MakeSpriteBands(sprite, width, height, unitsPerPixel);
    // The middle band of each axis repeats at the size of the sprite's middle part.
    const Rect& r = sprite.rect();
    // A sprite 64 px wide with 8 px borders at 0.01 units per pixel repeats every 48 * 0.01 = 0.48
    // units.
    const float tileU = (r.width - border.left - border.right) * unitsPerPixel;
    const float tileV = (r.height - border.bottom - border.top) * unitsPerPixel;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Draws column i over one vertical stretch, tiling across when it is the middle
            // column. Its parameters match what ForEachTile passes, so the middle row can hand it
            // over directly and get a grid of tiles.
            auto drawRow = [&](float fv0, float fv1, float tv0, float tv1) {
                if (i != 1) {
                    DrawPiece(*this, texture, frame, bu.f[i], fv0, bu.f[i + 1], fv1, bu.t[i], tv0,
                              bu.t[i + 1], tv1, tint);
                    return;
                }
                ForEachTile(bu.f[1], bu.f[2], width, tileU, bu.t[1], bu.t[2], kMaxTilesPerAxis,
                            [&](float fa, float fb, float ta, float tb) {
                                DrawPiece(*this, texture, frame, fa, fv0, fb, fv1, ta, tv0, tb, tv1,
                                          tint);
                            });
            };
            if (j != 1) {
                drawRow(bv.f[j], bv.f[j + 1], bv.t[j], bv.t[j + 1]);
            } else {
                ForEachTile(bv.f[1], bv.f[2], height, tileV, bv.t[1], bv.t[2], kMaxTilesPerAxis,
                            drawRow);
            }
        }
    }
}

// Clips to the upright box around the four projected corners; a rotated quad therefore clips to
// its bounds, not to its outline.
void RenderContext::PushClip(const Vec3 world[4]) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = view_.Apply(world[i]);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Whole pixels whose centres lie inside the bounds, as the rasteriser would cover them.
    auto px = [](float v) { return int(std::clamp(std::lround(v), -(1l << 30), 1l << 30)); };
    // Edges are rounded before subtracting: 2.4..5.6 becomes 2..6, which is pixels 2 to 5, whose
    // centres 2.5 to 5.5 lie inside.
    RectInt bounds{px(x0), px(y0), px(x1) - px(x0), px(y1) - px(y0)};
    // The stack stores clips already cut by their parent, so PopClip can restore the one below
    // without recomputing.
    RectInt clip = clips_.empty() ? bounds : clips_.back().Intersect(bounds);
    clips_.push_back(clip);
    renderer_->SetClip(clip);
}

void RenderContext::PopClip() {
    // The viewport (the first entry) stays.
    if (clips_.size() <= 1) return;
    clips_.pop_back();
    renderer_->SetClip(clips_.back());
}

RectInt RenderContext::currentClip() const {
    // Before the first push the whole target counts as the clip.
    return clips_.empty() ? RectInt{0, 0, targetWidth_, targetHeight_} : clips_.back();
}

}  // namespace engine
