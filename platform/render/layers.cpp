/*
 * Looks layers up by scanning one constant table, so names and numbers translate the same way in
 * both directions. GetMask chains the name lookup with Bit.
 */
#include "platform/render/layers.h"

#include <array>

namespace engine {

namespace {
// Fixed names; the game only draws on these two.
struct LayerName {
    int layer;
    std::string_view name;
};
constexpr std::array<LayerName, 2> kLayerNames{{{kLayerDefault, "Default"}, {kLayerUI, "UI"}}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (auto& entry : kLayerNames) {
        if (entry.name == name) return entry.layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (auto& entry : kLayerNames) {
        if (entry.layer == layer) return std::string(entry.name);
    }
    return {};
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // Bit turns the -1 of an unknown name into 0; "Default" and "UI" give 1 | 32 = 33.
    for (auto name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace engine
