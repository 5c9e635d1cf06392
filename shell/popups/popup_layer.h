#pragma once
// Puts the popup layer into a screen's canvas: the PopupManager over a full-screen black
// panel ("popup_root") that holds the settings, rate-us and reward-result popups, all closed.
// Build it last, so it lies over the rest of the screen.
//
// Object names, for scripts: popup_setting (toggle_bgm, toggle_vibration, btn_rateus,
// btn_popup_close), popup_rateus (btn_rateus_go, btn_rateus_close), popup_resultvideo
// (img_item, btn_popup_close).
namespace engine {
class SceneObject;
}

class PopupManager;

PopupManager* BuildPopupLayer(engine::SceneObject* canvas);
