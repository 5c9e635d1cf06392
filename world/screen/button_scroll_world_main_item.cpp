/*
 * Forwards the list button's clicks to the town menu and swaps the two looks, noting that a look
 * was chosen so a late wake-up does not overwrite it.
 */
#include "world/screen/button_scroll_world_main_item.h"

#include "kit/button_scroll.h"
#include "platform/core/scene_object.h"
#include "world/screen/ui_world_main_menu.h"

void ButtonScroll_WorldMainItem::Awake() {
    // A list that opens after its town was selected must keep showing the selection.
    if (!m_look_set) SetActiveMenu(false);
}

void ButtonScroll_WorldMainItem::Start() {
    if (auto* button = GetComponent<Tavokit::ButtonScroll>())
        button->eventOnClick.Add([this] { OnClick(); });
}

void ButtonScroll_WorldMainItem::SetActiveMenu(bool b) {
    // Set for false as well, so any explicit choice outranks the default in Awake.
    m_look_set = true;
    if (m_goSelect) m_goSelect->SetActive(b);
    if (m_goUnSelect) m_goUnSelect->SetActive(!b);
}

void ButtonScroll_WorldMainItem::OnClick() {
    if (UIWorldMainMenu* menu = UIWorldMainMenu::Instance()) menu->OnButtonClick(m_type);
}
