#pragma once
// Draws a sprite (or a plain colour without one) over its rect: stretched, 9-sliced, tiled
// or partly filled.
#include <memory>

#include "platform/render/rect.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1 };

class Image : public Graphic {
public:
    // Configured fields.
    std::shared_ptr<engine::Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;    // 0: fill from the left (bottom), 1: from the right (top)
    float fillAmount = 1;  // 0..1, Filled only

    // Canvas units per sprite pixel: sprites of 100 pixels per unit show one pixel per unit.
    float unitsPerSpritePixel() const;
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();
    // The part of the rect the image covers (local units): smaller with preserved aspect or
    // a partial fill.
    engine::Rect drawnRect() const;

    void DrawContent(engine::RenderContext& ctx, engine::Vec2 offset, engine::Color tint) override;
    bool IsRaycastLocationValid(engine::Vec2 localPoint) const override;
};

}  // namespace ui
