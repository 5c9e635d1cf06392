#include "platform/render/draw_list.h"

#include <cstring>

namespace engine {

namespace {
// Bitwise: cheap, and a NaN coordinate compares as itself instead of forcing a redraw.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

void DrawList::Clear() {
    commands.clear();
    xy.clear();
    uv.clear();
    colors.clear();
    indices.clear();
}

bool DrawList::SameAs(const DrawList& other) const {
    return commands == other.commands && SameBits(xy, other.xy) && SameBits(uv, other.uv) &&
           SameBits(colors, other.colors) && SameBits(indices, other.indices);
}

}  // namespace engine
