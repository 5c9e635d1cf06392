/*
 * Static calls that pass overlay items and the current depth to the renderer's own overlay object,
 * where both are kept; without a renderer, queuing and setting do nothing.
 */
#include "platform/render/gui_overlay.h"

#include "platform/render/renderer.h"

namespace engine {

void GuiOverlay::DrawTexture(const Rect& screenRect, const Texture* texture, Color tint,
                             int depth) {
    // Without a renderer (logic tests) there is nothing to draw into.
    if (Renderer* renderer = Renderer::Current()) {
        renderer->gui().Queue({screenRect, texture, tint, depth});
    }
}

void GuiOverlay::DrawTexture(const Rect& screenRect, const Texture* texture, Color tint) {
    // The depth is read now, so a later SetDepth doesn't move items already queued.
    DrawTexture(screenRect, texture, tint, depth());
}

int GuiOverlay::depth() {
    Renderer* renderer = Renderer::Current();
    return renderer ? renderer->gui().currentDepth : 0;
}

void GuiOverlay::SetDepth(int depth) {
    if (Renderer* renderer = Renderer::Current()) renderer->gui().currentDepth = depth;
}

}  // namespace engine
