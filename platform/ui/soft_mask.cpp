/*
 * Computes the clip's four world corners from the object's own rect or from `size`.
 */
#include "platform/ui/soft_mask.h"

#include "platform/ui/quad_geometry.h"
#include "platform/ui/rect_transform.h"

namespace ui {

void SoftMask::GetClipCorners(engine::Vec3 out[4]) const {
    RectTransform* rt = RectOf(this);
    if (!rt) {
        for (int i = 0; i < 4; ++i) out[i] = {};
        return;
    }
    engine::Rect r = rt->rect();
    if (size.x > 0 && size.y > 0) {
        engine::Vec2 p = rt->pivot();
        // The pivot stays at the origin: 100 by 40 with pivot (0.5, 0) starts at (-50, 0).
        r = {-size.x * p.x, -size.y * p.y, size.x, size.y};
    }
    RectToWorld(rt->localToWorldMatrix(), r, {0, 0}, out);
}

}  // namespace ui
