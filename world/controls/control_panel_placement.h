#pragma once
// Keeps the object panel at the screen's edge and clear of the object it edits: a column at the
// right on a wide screen, a strip along the bottom on a tall one, and the opposite edge (left,
// top) while the object lies under the usual one. On a tall screen the strip keeps clear of
// the top row of buttons and of the banner at the bottom. The panel moves only when the object
// would be covered, so it does not jump about as the object is dragged near it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/rect.h"

namespace ui {
class RectTransform;
}
class UIControls;

class ControlPanelPlacement : public engine::Component {
public:
    enum class Side { Right = 0, Left = 1, Bottom = 2, Top = 3 };

    // Configured fields. This object's rect spans the screen; the panel is its child.
    engine::Ref<ui::RectTransform> m_panel;
    engine::Ref<UIControls> m_controls;  // its target is the object kept in sight
    engine::Ref<ui::RectTransform> m_caption_scale;
    engine::Ref<ui::RectTransform> m_slider_scale;
    engine::Ref<ui::RectTransform> m_caption_rotation;
    engine::Ref<ui::RectTransform> m_slider_rotation;
    engine::Ref<ui::RectTransform> m_btn_flip;
    engine::Ref<ui::RectTransform> m_btn_layer;
    engine::Vec2 m_column{270, 440};
    float m_strip_height = 250;
    float m_margin = 16;
    // Kept free on a tall screen: the top row of corner buttons, and the banner's strip at the
    // bottom (the banner shows while an object is selected).
    float m_top_reserve = 150;
    float m_bottom_reserve = 116;
    engine::Vec2 m_slider{220, 40};
    float m_button = 96;
    float m_caption_height = 34;

    Side side() const { return m_side; }
    // Puts the panel and its controls on `side`.
    void Arrange(Side side);
    // Picks the side for the screen's shape and the edited object, and arranges.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    Side m_side = Side::Right;
    bool m_arranged = false;
    engine::Vec2 m_arranged_for;  // the screen size the arrangement was made for
};
