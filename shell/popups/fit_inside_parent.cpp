/*
 * Derives one uniform scale from the rect sizes of the panel and its parent, on enable and again
 * in LateUpdate, so a resized parent is followed.
 */
#include "shell/popups/fit_inside_parent.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

float FitInsideParent::FitScale(float sizeX, float sizeY, float roomX, float roomY, float margin) {
    if (sizeX <= 0 || sizeY <= 0) return 1;
    const float fx = std::max(0.0f, roomX - 2 * margin) / sizeX;
    const float fy = std::max(0.0f, roomY - 2 * margin) / sizeY;
    // A parent with no room yet (before its first layout) leaves the panel as built.
    if (fx <= 0 || fy <= 0) return 1;
    // A 600 x 480 panel in a 500 x 900 room with margin 24 gives 452/600 = 0.75 and 852/480 =
    // 1.78, so 0.75 wins.
    return std::min({1.0f, fx, fy});
}

void FitInsideParent::Refit() {
    engine::SceneObject* parent = sceneObject()->parent();
    if (!parent) return;
    const ui::RectTransform* room = ui::RectOf(parent);
    const ui::RectTransform* self = ui::RectOf(this);
    if (!room || !self) return;
    const float s = FitScale(self->rect().width, self->rect().height, room->rect().width,
                             room->rect().height, margin);
    // Comparing x is enough, because x and y are written together.
    if (transform()->localScale().x != s) transform()->SetLocalScale({s, s, 1});
}
