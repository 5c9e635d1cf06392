#pragma once
// The batches a frame's quads are gathered into before they go to the draw list: the last few
// stay open, so a quad may join an earlier batch of its texture when it lies clear of every
// batch opened after that one. Drawn earlier, it covers nothing it should not, so the picture
// is the one the quads' own order draws, and a list of items whose card, picture and badge come
// from different textures costs a call per texture instead of a call per piece.
//
// What a batch covers is kept as a few boxes (merged as it grows), so the look-back stays a
// bounded handful of comparisons per quad. Boxes are target pixels; touching is clear, as pixels
// are covered by their centres (an edge's by one side only).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/draw_list.h"

struct SDL_Texture;

namespace engine {

class BatchWindow {
public:
    // Batches open at once; the oldest goes to the list when a quad needs one more.
    static constexpr int kOpenBatches = 8;
    // Boxes a batch keeps of what it covers.
    static constexpr int kCoverBoxes = 4;

    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Overlaps(const Box& o) const {
            return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
    };

    struct Batch {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        std::vector<float> xy, uv;
        std::vector<Color32> colors;
        std::vector<int> indices;  // from the batch's own first vertex
        std::array<Box, kCoverBoxes> cover;
        int covers = 0;

        int vertexCount() const { return int(xy.size() / 2); }
        bool Overlaps(const Box& box) const;
        // Adds `box` to what the batch covers: into a box it fills out exactly, else as a box
        // of its own, else into the box it grows least.
        void Cover(const Box& box);
    };

    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == kOpenBatches; }
    int count() const { return count_; }
    // Oldest first.
    Batch& at(int i) { return slots_[(first_ + i) % kOpenBatches]; }
    const Batch& at(int i) const { return slots_[(first_ + i) % kOpenBatches]; }

    // The open batch a quad of this texture covering `box` joins: the earliest of its texture
    // reached from the newest by passing only batches clear of the box. -1: none, open one.
    int Find(SDL_Texture* texture, std::uint64_t serial, const Box& box) const;
    // A new newest batch (not when full); answers its index.
    int Open(SDL_Texture* texture, std::uint64_t serial);
    // Appends the oldest batch's vertices to `out`, closes it and answers its command.
    DrawCommand TakeOldest(DrawList& out);
    // Forgets every open batch unsent.
    void Drop() { first_ = count_ = 0; }

private:
    std::array<Batch, kOpenBatches> slots_;
    int first_ = 0;
    int count_ = 0;
};

}  // namespace engine
