#pragma once
// Clips its subtree to a rectangle that can differ from its object's rect: `size` (zero: the
// rect's own size) centred on the rect's pivot. It can be switched off without being
// disabled. The sprite names the mask's shape; the clip follows its bounds.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/ui/clip_region.h"

namespace ui {

class SoftMask : public engine::Component, public ClipRegion {
public:
    // Configured fields.
    bool isMaskingEnabled = true;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Vec2 size{0, 0};

    bool clipping() const override { return isMaskingEnabled; }
    void GetClipCorners(engine::Vec3 out[4]) const override;
};

}  // namespace ui
