#pragma once
// Layer names and culling masks. A scene object's layer is a number 0..31; cameras draw the
// layers whose bits are set in their culling mask.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerUI = 5;
inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kEverythingMask = 0xFFFFFFFFu;

class LayerMask {
public:
    // -1 for a name that is not in the table.
    static int NameToLayer(std::string_view name);
    // Empty text for a layer without a name.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
    }
};

}  // namespace engine
