/*
 * Hands its rect's world corners to the clipping code, or four identical points when there is no
 * rect transform.
 */
#include "platform/ui/rect_mask_2d.h"

#include "platform/ui/rect_transform.h"

namespace ui {

void RectMask2D::GetClipCorners(engine::Vec3 out[4]) const {
    if (RectTransform* rt = RectOf(this)) {
        rt->GetWorldCorners(out);
    } else {
        for (int i = 0; i < 4; ++i) out[i] = {};
    }
}

}  // namespace ui
