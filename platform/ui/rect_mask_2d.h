#pragma once
// Clips its object's subtree (its own graphic included) to its rect: scroll view viewports.
#include "platform/core/component.h"
#include "platform/ui/clip_region.h"

namespace ui {

class RectMask2D : public engine::Component, public ClipRegion {
public:
    bool clipping() const override { return true; }
    void GetClipCorners(engine::Vec3 out[4]) const override;
};

}  // namespace ui
