#pragma once
// A placed sticker or avatar: its picture, the outline shown while it is the selected object,
// and the picture's pixel size for the pick test.
#include <memory>

#include "platform/core/object.h"
#include "world/objects/collision_base.h"

namespace engine {
class Sprite;
}
namespace ui {
class Image;
class Outline;
}  // namespace ui

class WorldObject : public CollisionBase {
public:
    // Configured fields.
    engine::Ref<ui::Image> m_object_img;
    engine::Ref<ui::Outline> m_object_outline;

    // Set with the picture.
    engine::Ref<ui::RectTransform> m_rt_img;
    float width = 0;
    float height = 0;

    // Shows `spr` at its native size and sizes the trigger area to it; nothing for null.
    void InitObject(const std::shared_ptr<engine::Sprite>& spr);
    void ShowOutline();
    void HideOutline();
};
