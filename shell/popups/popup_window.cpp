/*
 * Opens and closes a popup by playing its sound and then switching its own scene object, whose
 * active flag is the open state.
 */
#include "shell/popups/popup_window.h"

#include "kit/sound_player.h"
#include "platform/core/scene_object.h"

bool PopupWindow::IsOpen() const {
    return sceneObject() && sceneObject()->activeSelf();
}

PopupWindow* PopupWindow::OpenWindow() {
    Tavokit::PlaySound("popup_open");
    sceneObject()->SetActive(true);
    return this;
}

void PopupWindow::CloseWindow() {
    Tavokit::PlaySound("popup_close");
    sceneObject()->SetActive(false);
}
