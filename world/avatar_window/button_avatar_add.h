#pragma once
// The two buttons that lead to the avatar type selection to make a new avatar. Their taps come
// from the list button (Tavokit::ButtonScroll) on the same scene object.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ui {
class Text;
}

class Button_AvatarAdd : public engine::Component {
public:
    // Configured fields: the count label and the button's looks (template content).
    engine::Ref<ui::Text> m_txt_count;
    engine::Ref<engine::SceneObject> m_goMax;
    engine::Ref<engine::SceneObject> m_goAdd;
    engine::Ref<engine::SceneObject> m_goNext;

    void UpdateTextCount(const std::string& text);
    void OnClick();

protected:
    void Start() override;
};

// The avatar window's own add button: counted as a usage event, then the same way out.
class Button_AvatatWindowAdd : public engine::Component {
public:
    void OnClick();

protected:
    void Start() override;
};
