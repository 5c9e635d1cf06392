/*
 * Mirrors the effect distance across both axes, so its signs affect only the order.
 */
#include "platform/ui/outline.h"

namespace ui {

void Outline::GetOffsets(engine::Vec2 out[4]) const {
    float x = effectDistance.x, y = effectDistance.y;
    out[0] = {x, y};
    out[1] = {x, -y};
    out[2] = {-x, y};
    out[3] = {-x, -y};
}

}  // namespace ui
