#pragma once
// Everything one frame sends to SDL, in order: target switches, clips, clears and batched
// geometry with its vertices. The renderer records a frame into one, and when it is the same
// as the frame last presented, the screen already shows it: nothing is drawn or presented.
// Textures are named by their content serial as well as their SDL handle, so new pixels, or a
// new texture at an old address, never pass for the same.
#include <cstdint>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/rect.h"

struct SDL_Texture;

namespace engine {

struct DrawCommand {
    enum class Kind : std::uint8_t {
        Target,    // bind `texture` (null: the screen) and drop the clip
        Clip,      // clip to `rect` (target pixels, top-left origin; empty: draw nothing)
        Clear,     // overwrite `rect` with `color`, alpha included; `whole`: the whole target
        Geometry,  // one batch: `vertexCount` vertices from `firstVertex`, `indexCount` indices
    };
    Kind kind = Kind::Geometry;
    bool whole = false;
    SDL_Texture* texture = nullptr;   // Target, Geometry (null: untextured)
    std::uint64_t textureSerial = 0;  // the content serial of `texture`
    RectInt rect;
    Color32 color;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;

    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    // Vertex data of the geometry commands; indices count from their batch's first vertex.
    std::vector<float> xy;
    std::vector<float> uv;
    std::vector<Color32> colors;
    std::vector<int> indices;

    void Clear();
    // The same commands over the same vertices, to the bit.
    bool SameAs(const DrawList& other) const;
};

}  // namespace engine
