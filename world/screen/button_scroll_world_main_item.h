#pragma once
// A town list button: its town, and the two looks it switches between (selected while its
// town is loaded). Its clicks come from the list button on the same object, so a finger that
// scrolls the list does not switch towns. It wakes only when the list is first opened, which may
// be long after its town was selected.
#include "avatar/defines/defines.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class SceneObject;
}

class ButtonScroll_WorldMainItem : public engine::Component {
public:
    // Configured fields.
    Defines::eWorldMenuType m_type = Defines::eWorldMenuType::none;
    engine::Ref<engine::SceneObject> m_goSelect;
    engine::Ref<engine::SceneObject> m_goUnSelect;

    void SetActiveMenu(bool b);
    void OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    bool m_look_set = false;
};
