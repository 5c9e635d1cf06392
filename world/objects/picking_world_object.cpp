/*
 * Makes the hit-test image invisible through zero alpha at start, and hands out its configured
 * object as the view the pick reads.
 */
#include "world/objects/picking_world_object.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "world/objects/world_object.h"

void PickingWorldObject::Start() {
    if (!m_img) m_img = GetComponent<ui::Image>();
    // Fully transparent, but still a raycast target.
    if (m_img) m_img->color = engine::Color{1, 1, 1, 0};
}

const IWorldObjectPicture* PickingWorldObject::pickedWorldObject() const {
    return m_world_obj.get();
}
