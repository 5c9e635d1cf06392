/*
 * Hooks the tap event of the ButtonScroll on its own object to PopupManager, which is looked up at
 * tap time.
 */
#include "shell/popups/button_popup_close.h"

#include "kit/button_scroll.h"
#include "shell/popups/popup_manager.h"

void Button_PopupClose::Start() {
    auto* button = GetComponent<Tavokit::ButtonScroll>();
    if (!button) return;
    button->eventOnClick.Add([] {
        if (PopupManager* manager = PopupManager::Instance()) manager->ClosePopupAll();
    });
}
