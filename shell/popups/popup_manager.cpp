#include "shell/popups/popup_manager.h"

#include "platform/core/scene_object.h"

void PopupManager::Awake() {
    Singleton<PopupManager>::Awake();
    if (IsDestroyed()) return;  // a duplicate: the live manager keeps the screen
    if (m_root) m_img_black = m_root->sceneObject()->GetComponent<ui::Image>();
}

void PopupManager::Start() {
    m_windows.clear();
    if (m_root) {
        std::vector<PopupWindow*> found;
        m_root->sceneObject()->GetComponentsInChildren(found, true);
        for (PopupWindow* w : found) m_windows.emplace_back(w);
    }
    // Whatever the screen was built with, it starts with no popup and no black panel.
    OpenPopup(ePopup::None);
}

PopupWindow* PopupManager::OpenPopup(ePopup type) {
    m_cur_popup = ePopup::None;
    SetBlackPanel(type != ePopup::None);
    PopupWindow* opened = nullptr;
    // A snapshot: a popup's close callback may open another popup.
    auto windows = m_windows;
    for (auto& ref : windows) {
        PopupWindow* w = ref.get();
        if (!w) continue;
        if (w->m_type == type) {
            m_cur_popup = type;
            opened = w->OpenWindow();
        } else if (w->IsOpen()) {
            w->CloseWindow();
        }
    }
    return opened;
}

void PopupManager::ClosePopupAll() {
    OpenPopup(ePopup::None);
}

void PopupManager::ClosePoup(ePopup type) {
    if (type == m_cur_popup) OpenPopup(ePopup::None);
}

void PopupManager::SetBlackPanel(bool bActive) {
    if (m_img_black) m_img_black->SetEnabled(bActive);
}
