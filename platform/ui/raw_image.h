#pragma once
// Draws a texture (a render texture, a snapshot) over its rect through a uv window.
#include <memory>

#include "platform/render/rect.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace ui {

class RawImage : public Graphic {
public:
    // Configured fields.
    std::shared_ptr<engine::Texture> texture;
    engine::Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void DrawContent(engine::RenderContext& ctx, engine::Vec2 offset, engine::Color tint) override;
};

}  // namespace ui
