#pragma once
// The optional PATH.sprite.json beside a sprite's PNG:
//   {"pivot": [px, py], "ppu": 100, "border": [l, b, r, t]}
// pivot is normalised over the sprite rectangle, (0, 0) the lower-left corner, default the
// centre; ppu is pixels per unit, default 100; border is the 9-slice border in pixels
// (left, bottom, right, top), default none. Every member is optional.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct SpriteSettings {
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100.0f;
    std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top
};

// False (with why) when the file does not parse or a member has the wrong shape: pivot not
// two finite numbers, ppu not a positive finite number, border not four finite numbers >= 0.
bool ParseSpriteSettings(std::span<const std::uint8_t> bytes, SpriteSettings& settings,
                         std::string& error);

// False (with why) when the border does not fit inside an image of this size.
bool CheckSpriteBorder(const SpriteSettings& settings, int width, int height, std::string& error);

}  // namespace engine
