#pragma once
// The two arrows that walk the reachable towns. After every frame's updates each follows the
// town menu's neighbour on its side and shows itself exactly when there is one; a press goes
// there.
#include "avatar/defines/defines.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ui {
class Button;
}

class ButtonTownArrow : public engine::Component {
public:
    // Configured fields.
    engine::Ref<ui::Button> m_button;
    // The town a press leads to.
    Defines::eWorldMenuType m_old_type = Defines::eWorldMenuType::none;

    void OnClick();

protected:
    void Start() override;
    void LateUpdate() override;
    // The town menu's neighbour this arrow follows.
    virtual Defines::eWorldMenuType Target() const = 0;
};

class ButtonPrevTown : public ButtonTownArrow {
protected:
    Defines::eWorldMenuType Target() const override;
};

class ButtonNextTown : public ButtonTownArrow {
protected:
    Defines::eWorldMenuType Target() const override;
};
