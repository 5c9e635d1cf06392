/*
 * Switches between the towns' sticker lists under one root and decides whether that root shows.
 * BuildMenus comes first to fill the loaded town's list; SetSubMenu then activates it and counts
 * its items into count_items, from which ShowSubMenus and HideSubMenus answer.
 */
#include "world/stickers/ui_world_sub_menus.h"

#include "platform/core/scene_object.h"

void UIWorldSubMenus::Awake() {
    SetRootActive(false);
}

void UIWorldSubMenus::SetRootActive(bool active) {
    if (m_root) m_root->sceneObject()->SetActive(active);
}

void UIWorldSubMenus::FindSubMenus() {
    m_sub_menus.clear();
    std::vector<UIWorldSubMenu*> found;
    if (m_root) m_root->sceneObject()->GetComponentsInChildren<UIWorldSubMenu>(found, true);
    m_sub_menus.assign(found.begin(), found.end());
    m_found = true;
}

void UIWorldSubMenus::InitSubMenus() {
    if (!m_found) FindSubMenus();
}

UIWorldSubMenu* UIWorldSubMenus::GetSubMenu(Defines::eWorldMenuType type) const {
    for (const auto& menu : m_sub_menus) {
        if (menu && menu->m_type == type) return menu.get();
    }
    return nullptr;
}

void UIWorldSubMenus::BuildMenus(Defines::eWorldMenuType type) {
    FindSubMenus();
    UIWorldSubMenu* built = GetSubMenu(type);
    // BuildItems reads the world manager's current set, not type, so that town's set must be
    // current before this call.
    if (built) built->BuildItems();
    // Hidden lists of other towns would keep their set's pictures alive across town walks.
    for (const auto& menu : m_sub_menus) {
        if (menu && menu.get() != built) menu->ClearItems();
    }
}

void UIWorldSubMenus::SetSubMenu(Defines::eWorldMenuType type) {
    InitSubMenus();
    for (const auto& menu : m_sub_menus) {
        if (menu) menu->sceneObject()->SetActive(menu->m_type == type);
    }
    UpdatSubMenu(type);
}

void UIWorldSubMenus::UpdatSubMenu(Defines::eWorldMenuType type) {
    // Closed first, so a town without items ends hidden even if the panel was open; with items it
    // opens again only when m_enable_sub_menus allows.
    SetRootActive(false);
    InitSubMenus();
    // A town without a list has nothing to offer, whatever the last town had.
    UIWorldSubMenu* menu = GetSubMenu(type);
    count_items = menu ? menu->UpdateSubMenu() : 0;
    if (count_items > 0) ShowSubMenus();
}

bool UIWorldSubMenus::ShowSubMenus() {
    if (!m_enable_sub_menus || count_items <= 0) return false;
    SetRootActive(true);
    return true;
}

bool UIWorldSubMenus::HideSubMenus() {
    SetRootActive(false);
    // Tells the caller whether there is anything to reopen, not whether the panel was open.
    return count_items > 0;
}
