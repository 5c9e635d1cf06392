#pragma once
// Base of everything a canvas draws: a colour, whether pointers can hit it, and the drawing
// of its content (with any outline effects on the same object drawn first, underneath).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/color.h"

namespace engine {
class RenderContext;
}

namespace ui {

class RectTransform;

class Graphic : public engine::Component {
public:
    // Configured fields.
    engine::Color color = engine::Color::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // The tint a selectable lays over the colour for its state (normal, pressed...).
    engine::Color stateTint() const { return stateTint_; }
    void SetStateTint(engine::Color tint) { stateTint_ = tint; }
    engine::Color drawColor() const { return color * stateTint_; }

    // Effects first, then the content.
    void Draw(engine::RenderContext& ctx);

    // Draws the content shifted by `offset` (local units) in `tint` (already multiplied).
    virtual void DrawContent(engine::RenderContext& ctx, engine::Vec2 offset,
                             engine::Color tint) = 0;

    // Beyond the rect test the raycaster does; an image with preserved aspect hits only its
    // drawn area.
    virtual bool IsRaycastLocationValid(engine::Vec2 /*localPoint*/) const { return true; }

    // True when the content already carries the colour (a text raster): drawing then tints by
    // the state only. Effects tint by their own colour either way, which multiplies the
    // content (a dark outline stays dark).
    virtual bool bakesColor() const { return false; }

private:
    engine::Color stateTint_ = engine::Color::white;
};

}  // namespace ui
