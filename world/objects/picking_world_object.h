#pragma once
// The invisible image over a placed object's picture that the screen's raycast finds, so a
// press can be traced back to its object.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "world/pick/world_object_views.h"

namespace ui {
class Image;
}
class WorldObject;

class PickingWorldObject : public engine::Component, public IPickingWorldObject {
public:
    // Configured fields.
    engine::Ref<WorldObject> m_world_obj;
    // The image on this object when not configured.
    engine::Ref<ui::Image> m_img;

    const IWorldObjectPicture* pickedWorldObject() const override;

protected:
    void Start() override;
};
