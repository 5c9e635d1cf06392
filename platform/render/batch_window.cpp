/*
 * Gathers quads into a ring of open batches and hands the oldest over to a draw list. A quad goes
 * into the batch Find names, or into a new one from Open when Find gives -1; with the ring full,
 * TakeOldest has to free a slot first. Find judges by the cover boxes alone, so each quad added
 * must also go through Cover.
 */
#include "platform/render/batch_window.h"

#include <algorithm>

namespace engine {

namespace {

float Area(const BatchWindow::Box& b) {
    return (b.x1 - b.x0) * (b.y1 - b.y0);
}

BatchWindow::Box Union(const BatchWindow::Box& a, const BatchWindow::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The area the union of the two boxes holds beyond what they cover themselves.
float Waste(const BatchWindow::Box& a, const BatchWindow::Box& b) {
    // Clamped per axis, or two negative gaps would multiply into a false overlap. Boxes spanning x
    // 0..10 and 12..22, both 10 high, waste 220 - 200 = 20.
    const float ix = std::max(0.0f, std::min(a.x1, b.x1) - std::max(a.x0, b.x0));
    const float iy = std::max(0.0f, std::min(a.y1, b.y1) - std::max(a.y0, b.y0));
    return Area(Union(a, b)) - (Area(a) + Area(b) - ix * iy);
}

}  // namespace

bool BatchWindow::Batch::Overlaps(const Box& box) const {
    for (int i = 0; i < covers; ++i) {
        if (cover[i].Overlaps(box)) return true;
    }
    return false;
}

void BatchWindow::Batch::Cover(const Box& box) {
    // A 9-sliced panel's pieces, or a tile row, fill out one box: kept as one.
    for (int i = 0; i < covers; ++i) {
        if (Waste(cover[i], box) <= 0.5f) {
            cover[i] = Union(cover[i], box);
            return;
        }
    }
    if (covers < kCoverBoxes) {
        cover[covers++] = box;
        return;
    }
    // With every slot taken, a box may grow over ground nothing covers; that only ends Find's
    // look-back sooner and never lets a quad slip under another.
    int best = 0;
    float bestGrowth = 0;
    for (int i = 0; i < covers; ++i) {
        const float growth = Area(Union(cover[i], box)) - Area(cover[i]);
        if (i == 0 || growth < bestGrowth) best = i, bestGrowth = growth;
    }
    cover[best] = Union(cover[best], box);
}

int BatchWindow::Find(SDL_Texture* texture, std::uint64_t serial, const Box& box) const {
    int join = -1;
    for (int i = count_ - 1; i >= 0; --i) {
        const Batch& b = at(i);
        // An older match replaces a newer one, so the loop runs on after a hit.
        if (b.texture == texture && b.serial == serial) join = i;
        // Joined, the quad draws after everything of this batch; past it, before all of it.
        if (b.Overlaps(box)) break;
    }
    return join;
}

int BatchWindow::Open(SDL_Texture* texture, std::uint64_t serial) {
    Batch& b = slots_[(first_ + count_) % kOpenBatches];
    ++count_;
    b.texture = texture;
    b.serial = serial;
    b.xy.clear();
    b.uv.clear();
    b.colors.clear();
    b.indices.clear();
    b.covers = 0;
    return count_ - 1;
}

DrawCommand BatchWindow::TakeOldest(DrawList& out) {
    Batch& b = at(0);
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.texture = b.texture;
    c.textureSerial = b.serial;
    // Read before the inserts below move the end; the copied indices stay relative to this vertex.
    c.firstVertex = int(out.xy.size() / 2);
    c.vertexCount = b.vertexCount();
    c.firstIndex = int(out.indices.size());
    c.indexCount = int(b.indices.size());
    out.xy.insert(out.xy.end(), b.xy.begin(), b.xy.end());
    out.uv.insert(out.uv.end(), b.uv.begin(), b.uv.end());
    out.colors.insert(out.colors.end(), b.colors.begin(), b.colors.end());
    out.indices.insert(out.indices.end(), b.indices.begin(), b.indices.end());
    first_ = (first_ + 1) % kOpenBatches;
    --count_;
    return c;
}

}  // namespace engine
