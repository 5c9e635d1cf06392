/*
 * Passes the selected object to the panel's two sliders and connects the panel's buttons to the
 * world manager. The selection is kept in the sliders themselves, and Target reads it back from
 * there. The buttons look up the manager at each click, so a click without one does nothing.
 */
#include "world/controls/ui_controls.h"

#include <functional>

#include "kit/button_scroll.h"
#include "platform/ui/button.h"
#include "world/controls/ui_control_slider.h"
#include "world/manager/world_manager.h"

namespace {

// A list button raises the game's click on its own event; a plain button on the toolkit's.
void OnClick(engine::Component& owner, std::function<void()> fn) {
    // The list button takes precedence: where both kinds are present only its event gets the
    // handler, so one tap cannot run the command twice.
    if (auto* scroll = owner.GetComponent<Tavokit::ButtonScroll>()) {
        scroll->eventOnClick.Add(std::move(fn));
    } else if (auto* button = owner.GetComponent<ui::Button>()) {
        button->onClick.Add(std::move(fn));
    }
}

}  // namespace

void UIControls::SetControls(WorldObject* target) {
    if (UIControl_Scale* scale = m_control_scale.get()) scale->ResetControl(target);
    if (UIControl_Rotation* rotation = m_control_rotation.get()) rotation->ResetControl(target);
}

WorldObject* UIControls::Target() const {
    // A scale slider that exists decides alone, even when its object is null; the rotation slider
    // is asked only if there is no scale slider.
    if (UIControl_Scale* scale = m_control_scale.get()) return scale->m_old_object.get();
    if (UIControl_Rotation* rotation = m_control_rotation.get()) {
        return rotation->m_old_object.get();
    }
    return nullptr;
}

void UIControl_Flip::Start() {
    OnClick(*this, [] {
        if (WorldManager* manager = WorldManager::Instance()) manager->DoFlip();
    });
}

void UIControl_Layer::Start() {
    OnClick(*this, [] {
        if (WorldManager* manager = WorldManager::Instance()) manager->OnSetLayer();
    });
}

void Button_ResetWorld::Start() {
    OnClick(*this, [] {
        if (WorldManager* manager = WorldManager::Instance()) manager->ClearAll();
    });
}
