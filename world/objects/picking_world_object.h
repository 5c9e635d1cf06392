#pragma once
// The invisible image over a placed object's picture that the screen's raycast finds, so a
// press can be traced back to its object.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ui {
class Image;
}
class WorldObject;

class PickingWorldObject : public engine::Component {
public:
    // Configured fields.
    engine::Ref<WorldObject> m_world_obj;
    // The image on this object when not configured.
    engine::Ref<ui::Image> m_img;

protected:
    void Start() override;
};
