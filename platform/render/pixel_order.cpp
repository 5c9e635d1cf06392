#include "platform/render/pixel_order.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

void ScreenBytesToRgba(Color32* pixels, size_t count) {
    static_assert(sizeof(Color32) == 4);
    if constexpr (std::endian::native != std::endian::little) {
        for (size_t i = 0; i < count; ++i) {
            std::swap(pixels[i].r, pixels[i].b);
            pixels[i].a = 255;
        }
        return;
    }
    // A word at a time: masks and shifts the compiler turns into vector code.
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    for (size_t i = 0; i < count; ++i) {
        std::uint32_t v;
        std::memcpy(&v, bytes + 4 * i, 4);
        v = 0xFF000000u | (v & 0x0000FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        std::memcpy(bytes + 4 * i, &v, 4);
    }
}

}  // namespace engine
