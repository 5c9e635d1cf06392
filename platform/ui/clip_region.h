#pragma once
// A component that clips its object's subtree to a rectangle (scroll view masks, soft masks).
// Drawing pushes the clip; raycasts skip what the clip hides.
#include "platform/core/math.h"

namespace ui {

class ClipRegion {
public:
    virtual ~ClipRegion() = default;
    // False: the component lets everything through right now (switched off).
    virtual bool clipping() const = 0;
    // The clip area's corners in world space: lower-left, lower-right, upper-right, upper-left.
    virtual void GetClipCorners(engine::Vec3 out[4]) const = 0;
};

}  // namespace ui
