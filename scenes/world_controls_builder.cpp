// The object panel: "slider_scale", "slider_rotation", "btn_flip", "btn_layer" in a panel that
// the placement component lays out for the screen's shape; "btn_reset_world" apart from it.
#include "scenes/world_controls_builder.h"

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "shell/look/art_widgets.h"
#include "world/controls/control_panel_placement.h"
#include "world/controls/ui_control_slider.h"
#include "world/controls/ui_controls.h"

namespace scenes {

namespace {

// The slider ranges are the scene's: a fifth to twice the size, and a full turn either way.
constexpr float kScaleMin = 0.2f, kScaleMax = 2.0f;
// The same distance to both sides of 0, so an unturned object has its handle in the middle of the
// track.
constexpr float kRotationMin = -180, kRotationMax = 180;

template <class Control>
Control* SliderControl(const char* name, engine::SceneObject* parent, float min, float max,
                       float value) {
    const auto& wp = look::kSkin.worldPanels;
    ui::Slider* slider = look::Slider(name, parent, {0, 0}, wp.slider);
    // The range goes in before the value, so the value meets limits that are already final. It is
    // set without notice, so building the panel does not count as the player moving the slider.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
    return slider->sceneObject()->AddComponent<Control>();
}

ui::RectTransform* Caption(const char* name, engine::SceneObject* parent, const char* text) {
    // A copy of the skin's style, so the left alignment stays with these captions. The size of 10
    // by 10 only stands in until the placement component lays the caption out.
    look::TextStyle style = look::kSkin.text.caption;
    style.alignment = ui::TextAnchor::MiddleLeft;
    return ui::RectOf(look::Label(name, parent, text, style, {0, 0}, {10, 10}));
}

}  // namespace

WorldControlsParts BuildWorldControls(engine::SceneObject* selectRoot,
                                      engine::SceneObject* worldRoot) {
    const auto& wp = look::kSkin.worldPanels;
    WorldControlsParts parts;
    // Has to outlive the last assignment below, since fields are still being set on components
    // added much earlier.
    engine::BuildScope scope;  // fields are wired before the controls wake

    engine::SceneObject* area = ui::CreateUIObject("control_area", selectRoot);
    // The area covers the whole of selectRoot and carries the placement component, which gives
    // that component the screen's shape to measure; the panel it moves is a child.
    ui::RectOf(area)->Fill();
    ui::Image* panel =
        look::Picture("control_panel", area, look::kSkin.sprite.panelPlain, {0, 0}, wp.panelColumn);
    panel->color = look::kSkin.color.cream;
    panel->pixelsPerUnitMultiplier = look::kSkin.metric.plainPanelPixelsPerUnit;
    engine::SceneObject* p = panel->sceneObject();

    auto* placement = area->AddComponent<ControlPanelPlacement>();
    placement->m_panel = ui::RectOf(p);
    placement->m_caption_scale = Caption("caption_scale", p, "Size");
    // Starts at the natural size, which is not mid-range: 1 lies 0.8 into a span of 1.8, about 44
    // percent along.
    auto* scale = SliderControl<UIControl_Scale>("slider_scale", p, kScaleMin, kScaleMax, 1);
    placement->m_slider_scale = ui::RectOf(scale);
    placement->m_caption_rotation = Caption("caption_rotation", p, "Turn");
    auto* rotation =
        SliderControl<UIControl_Rotation>("slider_rotation", p, kRotationMin, kRotationMax, 0);
    placement->m_slider_rotation = ui::RectOf(rotation);

    // Position {0, 0} here and for the other parts of the panel is provisional; the placement gets
    // their rects and sets the real one.
    auto* flip = look::RoundButton<ui::Button>("btn_flip", p, look::kSkin.icon.flip, {0, 0},
                                               wp.controlButton, look::kSkin.color.sky);
    flip->sceneObject()->AddComponent<UIControl_Flip>();
    placement->m_btn_flip = ui::RectOf(flip);
    auto* layer = look::RoundButton<ui::Button>("btn_layer", p, look::kSkin.icon.layerFront, {0, 0},
                                                wp.controlButton, look::kSkin.color.sun);
    layer->sceneObject()->AddComponent<UIControl_Layer>();
    placement->m_btn_layer = ui::RectOf(layer);

    // The measures the layout works with. The slider and button sizes are the ones the parts were
    // made with, so both uses read the same skin entries.
    placement->m_column = wp.panelColumn;
    placement->m_strip_height = wp.panelStripHeight;
    placement->m_margin = wp.panelMargin;
    placement->m_top_reserve = wp.panelTopReserve;
    placement->m_bottom_reserve = wp.panelBottomReserve;
    placement->m_slider = wp.slider;
    placement->m_button = wp.controlButton;
    placement->m_caption_height = wp.captionHeight;

    auto* controls = area->AddComponent<UIControls>();
    controls->m_control_scale = scale;
    controls->m_control_rotation = rotation;
    // Placement was added before UIControls existed, so this link can be made only now.
    placement->m_controls = controls;
    parts.controls = controls;

    // The reset button hangs under worldRoot, apart from the panel, so hiding selectRoot does not
    // hide it. With a null worldRoot no button is made and parts.reset is left as it was.
    if (worldRoot) {
        auto* reset =
            look::RoundButton<ui::Button>("btn_reset_world", worldRoot, look::kSkin.icon.reset,
                                          {0, 0}, wp.controlButton, look::kSkin.color.coral);
        // Measured from the lower left corner of worldRoot.
        ui::RectOf(reset)->Place({0, 0}, wp.resetButtonPos, {wp.controlButton, wp.controlButton});
        parts.reset = reset->sceneObject()->AddComponent<Button_ResetWorld>();
    }
    return parts;
}

}  // namespace scenes
