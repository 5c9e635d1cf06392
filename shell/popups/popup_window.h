#pragma once
// Base of every popup: a typed window that opens and closes with its sound. Only the
// PopupManager opens popups, so at most one shows at a time.
#include "platform/core/component.h"

class PopupWindow : public engine::Component {
public:
    enum class ePopup { None = -1, Setting = 0, RateUs = 1, ResultVideo = 2 };

    // Set per popup when the layer is built.
    ePopup m_type = ePopup::None;

    // The popup's own object is active (whatever its parents are doing).
    bool IsOpen() const;

    // Plays "popup_open" and activates the popup; answers itself.
    PopupWindow* OpenWindow();
    // Plays "popup_close" and deactivates the popup.
    virtual void CloseWindow();
};
