#pragma once
// The optional PATH.sprite.json beside a sprite's PNG:
//   {"pivot": [px, py], "ppu": 100, "border": [l, b, r, t]}
// pivot is normalised over the sprite rectangle, (0, 0) the lower-left corner, default the
// centre; ppu is pixels per unit, default 100; border is the 9-slice border in pixels
// (left, bottom, right, top), default none. Every member is optional.
//
// A sprite cut from an atlas page has no PNG of its own; its settings name the page (a
// texture's resource path) and its rectangle there, in page pixels from the page's top-left
// corner as the PNG stores its rows:
//   {"pivot": [px, py], "page": "atlas/SET/sprits_0", "rect": [x, y, w, h]}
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
    std::string page;                         // empty: the sprite's own PNG
    bool hasRect = false;
    std::array<int, 4> rect{0, 0, 0, 0};  // x, y (from the top-left), width, height
};

// False (with why) when the file does not parse or a member has the wrong shape: pivot not
// two finite numbers, ppu not a positive finite number, border not four finite numbers >= 0,
// page not a text, rect not four whole numbers (x, y >= 0, width, height >= 1).
bool ParseSpriteSettings(std::span<const std::uint8_t> bytes, SpriteSettings& settings,
                         std::string& error);

// False (with why) when the border does not fit inside the sprite (its rect, else the whole
// image of this size).
bool CheckSpriteBorder(const SpriteSettings& settings, int width, int height, std::string& error);
// False (with why) when the rect does not lie inside an image of this size.
bool CheckSpriteRect(const SpriteSettings& settings, int width, int height, std::string& error);

}  // namespace engine
