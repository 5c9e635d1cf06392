#pragma once
// Owns the popups of the loaded screen: opens one at a time and darkens the screen behind it
// with the black panel on m_root, which also keeps taps from reaching the screen.
#include <vector>

#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "shell/popups/popup_window.h"

class PopupManager : public Tavokit::Singleton<PopupManager> {
public:
    using ePopup = PopupWindow::ePopup;

    // Parent of every popup; its image is the black panel.
    engine::Ref<engine::Transform> m_root;

    // Opens `type` and closes every other popup, in window order. Answers the opened popup,
    // or null when no popup has that type (the black panel still shows then).
    PopupWindow* OpenPopup(ePopup type);
    void ClosePopupAll();
    // Closes `type` only when it is the open popup.
    void ClosePoup(ePopup type);
    bool IsOpenPopupAny() const { return m_cur_popup != ePopup::None; }
    bool IsOpenPopup(ePopup type) const { return m_cur_popup == type; }
    void SetBlackPanel(bool bActive);

    ePopup currentPopup() const { return m_cur_popup; }
    size_t windowCount() const { return m_windows.size(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<ui::Image> m_img_black;
    std::vector<engine::Ref<PopupWindow>> m_windows;
    ePopup m_cur_popup = ePopup::None;
};
