#pragma once
// One avatar type's button on the select screen: a tap selects its type, and it shows the
// selected or the unselected look after the screen's selection.
#include <cstdint>

#include "kit/button_scroll.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class SceneObject;
}

class ButtonScroll_SelectAvatar : public engine::Component {
public:
    // Configured fields; the looks are optional.
    engine::Ref<engine::SceneObject> m_goUnselect;
    engine::Ref<engine::SceneObject> m_goSelect;
    std::int32_t m_aid = 1;

    void EventOnClick();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<Tavokit::ButtonScroll> m_button;
};
