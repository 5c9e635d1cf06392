#pragma once
// A placed sticker or avatar: its picture, the outline shown while it is the selected object,
// and the picture's pixel size for the pick test.
#include <memory>

#include "platform/core/object.h"
#include "world/objects/collision_base.h"
#include "world/pick/world_object_views.h"

namespace engine {
class Sprite;
}
namespace ui {
class Image;
class Outline;
}  // namespace ui

class WorldObject : public CollisionBase, public IWorldObjectPicture {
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

    // What the pixel-exact pick reads.
    ui::Image* objectImage() const override { return m_object_img.get(); }
    ui::RectTransform* pictureRect() const override { return m_rt_img.get(); }
    engine::Vec2 pictureSize() const override { return {width, height}; }
};
