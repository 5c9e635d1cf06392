/*
 * Lays out the object panel along one screen edge and moves it when it covers the edited object.
 * Refresh runs on enabling and in each LateUpdate: it picks a side that fits the screen's shape,
 * calls Arrange if the side or the screen size has changed, then measures the overlap with the
 * object. The opposite edge is tried by really arranging the panel there and measuring again, and
 * is undone if it is no better. m_side carries the choice from one frame to the next.
 */
#include "world/controls/control_panel_placement.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_query.h"
#include "world/controls/ui_control_slider.h"
#include "world/controls/ui_controls.h"
#include "world/objects/world_object.h"

namespace {

using Side = ControlPanelPlacement::Side;

bool Wide(Side s) {
    return s == Side::Right || s == Side::Left;
}

Side Opposite(Side s) {
    switch (s) {
        case Side::Right:
            return Side::Left;
        case Side::Left:
            return Side::Right;
        case Side::Bottom:
            return Side::Top;
        case Side::Top:
            return Side::Bottom;
    }
    return s;
}

// The shared width times the shared height. Spans 0 to 100 and 60 to 160 share 40; rectangles that
// only touch, or lie apart on either axis, give 0.
float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

void Put(const engine::Ref<ui::RectTransform>& rt, engine::Vec2 pos, engine::Vec2 size) {
    if (ui::RectTransform* r = rt.get()) r->Place(pos, size);
}

}  // namespace

void ControlPanelPlacement::Arrange(Side side) {
    m_side = side;
    ui::RectTransform* panel = m_panel.get();
    auto* self = ui::RectOf(sceneObject());
    if (!panel || !self) return;
    const engine::Vec2 screen = self->rect().size();
    // Recorded only once panel and screen rect are known, so Refresh calls Arrange again until a
    // layout has been made.
    m_arranged = true;
    m_arranged_for = screen;

    const float gap = m_margin;
    if (Wide(side)) {
        const bool right = side == Side::Right;
        panel->Place({right ? 1.f : 0.f, 0.5f}, {right ? -m_margin : m_margin, 0}, m_column,
                     {right ? 1.f : 0.f, 0.5f});
        // Top to bottom: scale caption and slider, rotation caption and slider, the buttons.
        float y = m_column.y / 2 - gap - m_caption_height / 2;
        Put(m_caption_scale, {0, y}, {m_slider.x, m_caption_height});
        y -= m_caption_height / 2 + m_slider.y / 2;
        Put(m_slider_scale, {0, y}, m_slider);
        y -= m_slider.y / 2 + gap + m_caption_height / 2;
        Put(m_caption_rotation, {0, y}, {m_slider.x, m_caption_height});
        y -= m_caption_height / 2 + m_slider.y / 2;
        Put(m_slider_rotation, {0, y}, m_slider);
        // The buttons are placed from the bottom edge up: -220 + 16 + 48 = -156, at 56 to either
        // side, which leaves one gap of 16 between them.
        const float by = -m_column.y / 2 + gap + m_button / 2;
        const float bx = (m_button + gap) / 2;
        Put(m_btn_flip, {-bx, by}, {m_button, m_button});
        Put(m_btn_layer, {bx, by}, {m_button, m_button});
        return;
    }
    const bool bottom = side == Side::Bottom;
    const engine::Vec2 size{std::max(0.f, screen.x - 2 * m_margin), m_strip_height};
    panel->Place({0.5f, bottom ? 0.f : 1.f}, {0, bottom ? m_bottom_reserve : -m_top_reserve}, size,
                 {0.5f, bottom ? 0.f : 1.f});
    // Sliders stacked on the left, the two buttons stacked on the right.
    const float buttonsX = size.x / 2 - gap - m_button / 2;
    // What remains after the button and three gaps: left edge, between slider and button, right
    // edge. A screen 720 wide gives a strip of 688, sliders of 544 centred at -56 and buttons
    // centred at 280.
    const float sliderW = std::max(0.f, size.x - 3 * gap - m_button);
    const float sliderX = -size.x / 2 + gap + sliderW / 2;
    const engine::Vec2 slider{sliderW, m_slider.y};
    const float block = m_caption_height + m_slider.y;
    // The two caption and slider blocks are centred on the strip with one gap between them. By
    // default the centres are 65, 28, -25 and -62, so together they reach from 82 to -82.
    float y = block + gap / 2 - m_caption_height / 2;
    Put(m_caption_scale, {sliderX, y}, {sliderW, m_caption_height});
    y -= m_caption_height / 2 + m_slider.y / 2;
    Put(m_slider_scale, {sliderX, y}, slider);
    y -= m_slider.y / 2 + gap + m_caption_height / 2;
    Put(m_caption_rotation, {sliderX, y}, {sliderW, m_caption_height});
    y -= m_caption_height / 2 + m_slider.y / 2;
    Put(m_slider_rotation, {sliderX, y}, slider);
    const float by = (m_button + gap / 2) / 2;
    Put(m_btn_flip, {buttonsX, by}, {m_button, m_button});
    Put(m_btn_layer, {buttonsX, -by}, {m_button, m_button});
}

void ControlPanelPlacement::Refresh() {
    auto* self = ui::RectOf(sceneObject());
    if (!self || !m_panel) return;
    const engine::Vec2 screen = self->rect().size();
    const bool wide = screen.x >= screen.y;
    Side side = m_side;
    // Only a change of shape resets the side. A panel already moved to Left on a wide screen stays
    // there, even after the object has moved away, until it is covered again.
    if (Wide(side) != wide) side = wide ? Side::Right : Side::Bottom;
    if (!m_arranged || side != m_side || screen.x != m_arranged_for.x ||
        screen.y != m_arranged_for.y) {
        Arrange(side);
    }

    UIControls* controls = m_controls.get();
    WorldObject* target = controls ? controls->Target() : nullptr;
    if (!target) return;
    // The picture's rect is measured when the object has one, otherwise the object's own.
    engine::SceneObject* picture =
        target->m_rt_img ? target->m_rt_img->sceneObject() : target->sceneObject();
    engine::Rect objectRect, panelRect;
    if (!ui::ScreenRectOf(picture, objectRect) ||
        !ui::ScreenRectOf(m_panel->sceneObject(), panelRect)) {
        return;
    }
    const float covered = OverlapArea(objectRect, panelRect);
    if (covered <= 0) return;
    // The other edge, when it covers less of the object; else back where it was.
    const Side was = m_side;
    Arrange(Opposite(was));
    // An equal overlap also goes back, so an object covered alike at both edges does not send the
    // panel to and fro each frame.
    if (!ui::ScreenRectOf(m_panel->sceneObject(), panelRect) ||
        OverlapArea(objectRect, panelRect) >= covered) {
        Arrange(was);
    }
}
