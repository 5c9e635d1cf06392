#pragma once
// The object panel shown while an object is selected, and the panel's buttons: mirror, bring to
// front, and (elsewhere on the screen) empty the whole town. The buttons hand their command to
// the world manager, which stores it at once.
#include "platform/core/component.h"
#include "platform/core/object.h"

class WorldObject;
class UIControl_Scale;
class UIControl_Rotation;

class UIControls : public engine::Component {
public:
    // Configured fields.
    engine::Ref<UIControl_Scale> m_control_scale;
    engine::Ref<UIControl_Rotation> m_control_rotation;

    // The world screen calls it each time it enters its select mode, with the selected object.
    void SetControls(WorldObject* target);
    // The object the sliders act on, or null.
    WorldObject* Target() const;
};

// Each takes the button on its scene object (a plain button or a list button).
class UIControl_Flip : public engine::Component {
protected:
    void Start() override;
};

class UIControl_Layer : public engine::Component {
protected:
    void Start() override;
};

class Button_ResetWorld : public engine::Component {
protected:
    void Start() override;
};
