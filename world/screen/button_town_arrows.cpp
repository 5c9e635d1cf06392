/*
 * Polls the town menu after each frame's updates, keeps the neighbour found as the press target,
 * and hides the button while there is none. The two subclasses differ only in which neighbour they
 * ask for.
 */
#include "world/screen/button_town_arrows.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "world/screen/ui_world_main_menu.h"

void ButtonTownArrow::Start() {
    if (m_button) m_button->onClick.Add([this] { OnClick(); });
}

void ButtonTownArrow::LateUpdate() {
    const Defines::eWorldMenuType target = Target();
    // An unchanged town needs no work, but none falls through: the field starts as none, so a
    // plain equality test would leave the button showing with nowhere to lead.
    if (m_old_type == target && target != Defines::eWorldMenuType::none) return;
    m_old_type = target;
    if (m_button) m_button->sceneObject()->SetActive(target != Defines::eWorldMenuType::none);
}

void ButtonTownArrow::OnClick() {
    userdata::SendActionEvent({"SelectTown", std::string(Defines::ToString(m_old_type))});
    if (iAudio* audio = iAudio::Instance()) audio->Play("btn_click");
    if (UIWorldMainMenu* menu = UIWorldMainMenu::Instance()) menu->SetMenu(m_old_type);
}

Defines::eWorldMenuType ButtonPrevTown::Target() const {
    UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
    return menu ? menu->PrevMenu() : Defines::eWorldMenuType::none;
}

Defines::eWorldMenuType ButtonNextTown::Target() const {
    UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
    return menu ? menu->NextMenu() : Defines::eWorldMenuType::none;
}
