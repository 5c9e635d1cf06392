#pragma once
// The avatar select screen: one button per avatar type under m_root, one of them selected at a
// time, and the start button that opens the editor with a new avatar of the selected type. It
// also lays the shown type buttons out in a row on a wide screen and in a column on a tall one.
#include <cstdint>

#include "kit/singleton.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
}

class UISelectAvatar : public Tavokit::Singleton<UISelectAvatar> {
public:
    // Configured fields.
    engine::Ref<engine::SceneObject> m_root;
    engine::Ref<ui::Button> m_btn_start;
    // The largest a type button grows, and the space between two.
    engine::Vec2 m_button_size{330, 440};
    float m_button_gap = 36;

    // The selected avatar type; 0 when none is.
    std::int32_t SelectAid() const { return selectAid_; }
    void SetSelectAid(std::int32_t aid) { selectAid_ = aid; }

    void OnButtonSetting();
    void OnButtonStart();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Sizes and places the shown type buttons to fit m_root; only when that or the number of
    // shown buttons changed.
    void LayoutButtons();

    std::int32_t selectAid_ = 0;
    unsigned long long laidOutVersion_ = 0;
    int laidOutCount_ = -1;
};
