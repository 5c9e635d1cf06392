/*
 * Draws a graphic in layers: every enabled Outline on its object draws the content at four
 * offsets, then the content itself goes on top. The subclass does the actual drawing in
 * DrawContent.
 */
#include "platform/ui/graphic.h"

#include "platform/core/scene_object.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"

namespace ui {

RectTransform* Graphic::rectTransform() const {
    return RectOf(sceneObject());
}

void Graphic::Draw(engine::RenderContext& ctx) {
    engine::Color tint = drawColor();
    if (engine::SceneObject* o = sceneObject()) {
        for (auto& c : o->components()) {
            auto* outline = dynamic_cast<Outline*>(c.get());
            if (!outline || !outline->isActiveAndEnabled()) continue;
            engine::Color ec = outline->effectColor;
            // Fading the graphic to alpha 0.5 halves the outline's alpha too.
            if (outline->useGraphicAlpha) ec.a *= tint.a;
            engine::Vec2 offsets[4];
            outline->GetOffsets(offsets);
            for (auto& off : offsets) DrawContent(ctx, off, ec);
        }
    }
    DrawContent(ctx, {0, 0}, bakesColor() ? stateTint_ : tint);
}

}  // namespace ui
