#pragma once
// The immediate-mode overlay that OnGUI steps draw into (the fade overlay): items queued during
// the frame's OnGUI pass are drawn after everything else, then the frame is presented. Higher
// depth draws first, so LOWER depth is ON TOP; equal depths keep the order they were queued.
#include <vector>

#include "platform/render/color.h"
#include "platform/render/rect.h"

namespace engine {

class Texture;

class GuiOverlay {
public:
    // `screenRect` in screen pixels from the top-left corner; a null texture fills with the
    // tint. The texture must stay alive until the frame is drawn (the end of this OnGUI pass).
    static void DrawTexture(const Rect& screenRect, const Texture* texture, Color tint, int depth);
    // The same at the current depth.
    static void DrawTexture(const Rect& screenRect, const Texture* texture,
                            Color tint = Color::white);
    static int depth();
    static void SetDepth(int depth);

    struct Item {
        Rect screenRect;
        const Texture* texture;
        Color tint;
        int depth;
    };
    // The renderer's side.
    void Queue(const Item& item) { items_.push_back(item); }
    std::vector<Item>& items() { return items_; }
    int currentDepth = 0;

private:
    std::vector<Item> items_;
};

}  // namespace engine
