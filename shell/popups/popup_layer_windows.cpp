/*
 * Each builder makes a panel, adds the popup component, fills its fields, adds the widgets and
 * switches the panel off. Action buttons call a handler on their popup, while close buttons go
 * through Button_PopupClose to PopupManager, which closes the open window. The manager picks a
 * window by m_type, so each builder sets its own value.
 */
#include "shell/popups/popup_layer_windows.h"

#include "kit/button_scroll.h"
#include "platform/core/app.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/art_widgets.h"
#include "shell/popups/button_popup_close.h"
#include "shell/popups/popup_layer_parts.h"
#include "shell/popups/popup_rate_us.h"
#include "shell/popups/popup_result_video.h"
#include "shell/popups/popup_setting.h"

namespace popup_parts {

using namespace look;

namespace {

using ePopup = PopupWindow::ePopup;

// A close button: the kit's list button, so only a real tap closes.
template <class T>
void MakeClose(T* button) {
    // Button_PopupClose::Start looks for a ButtonScroll on this object and gives up without one,
    // so a plain ui::Button passed here would compile but close nothing.
    button->sceneObject()->template AddComponent<Button_PopupClose>();
}

// One settings line: the glyph, the name, the switch at the right.
ui::Toggle* SwitchRow(engine::SceneObject* panel, const std::string& toggleName,
                      const std::string& glyph, const std::string& text, float y) {
    // Offsets are centres: the icon spans x -236 to -164 and the label -140 to 100, leaving the
    // right side of the 600-wide panel to the switch.
    ui::Image* icon = Picture("icon_" + toggleName, panel, glyph, {-200, y}, {72, 72});
    icon->raycastTarget = false;
    Label("txt_" + toggleName, panel, text, kSkin.text.rowLabel, {-20, y}, {240, 64});
    return Switch(toggleName, panel, {185, y});
}

}  // namespace

engine::SceneObject* BuildSettingPopup(engine::SceneObject* root) {
    engine::BuildScope scope;
    engine::SceneObject* panel = Panel("popup_setting", root, "Settings", {600, 480});
    auto* popup = panel->AddComponent<PopupSetting>();
    popup->m_type = ePopup::Setting;
    // PopupSetting::Start attaches its handlers only to toggles that are set, so both fields must
    // be filled before it runs.
    popup->m_toggle_bgm = SwitchRow(panel, "toggle_bgm", kSkin.icon.music, "Sound", 70);
    popup->m_toggle_vibration =
        SwitchRow(panel, "toggle_vibration", kSkin.icon.vibration, "Vibration", -30);

    auto* rate = TextButton<ui::Button>("btn_rateus", panel, kSkin.sprite.buttonPrimary, "Rate Us",
                                        {0, -150}, {300, 96}, kSkin.icon.star);
    // The handler keeps a Ref and tests it at tap time, instead of relying on the raw popup
    // pointer.
    engine::Ref<PopupSetting> self(popup);
    rate->onClick.Add([self] {
        // Opens the rate-us popup through the manager, which closes this one in the same call.
        if (self) self->OnButtonRateUs();
    });

    MakeClose(RoundButton<Tavokit::ButtonScroll>("btn_popup_close", panel, kSkin.icon.close,
                                                 {246, 186}, 80, kSkin.color.coral));
    // The manager still finds the closed popup, as its search for windows includes inactive
    // objects.
    panel->SetActive(false);
    return panel;
}

engine::SceneObject* BuildRateUsPopup(engine::SceneObject* root) {
    engine::BuildScope scope;
    engine::SceneObject* panel = Panel("popup_rateus", root, "Rate Us", {620, 460});
    auto* popup = panel->AddComponent<PopupRateUs>();
    popup->m_type = ePopup::RateUs;

    for (int i = 0; i < 5; ++i) {
        // For i = 0 to 4, x is -184, -92, 0, 92 and 184: the row is centred, with gaps of 8
        // between stars 84 wide.
        ui::Image* star = Picture("star_" + std::to_string(i + 1), panel, kSkin.icon.star,
                                  {float(i - 2) * 92, 84}, {84, 84});
        star->color = kSkin.color.sun;
        star->raycastTarget = false;
    }
    Label("txt_msg", panel, "Enjoying Tavo Town?\nGive us five stars!", kSkin.text.popupMessage,
          {0, -22}, {520, 100});

    auto* go = TextButton<ui::Button>("btn_rateus_go", panel, kSkin.sprite.buttonPrimary, "Rate",
                                      {-135, -146}, kSkin.metric.dialogButton);
    engine::Ref<PopupRateUs> self(popup);
    go->onClick.Add([self] {
        // Opens the store page and then closes the popup itself, so this button needs no
        // Button_PopupClose.
        if (self) self->OnButtonRateUs();
    });
    MakeClose(TextButton<Tavokit::ButtonScroll>("btn_rateus_close", panel,
                                                kSkin.sprite.buttonSecondary, "Later", {135, -146},
                                                kSkin.metric.dialogButton));
    panel->SetActive(false);
    return panel;
}

engine::SceneObject* BuildResultVideoPopup(engine::SceneObject* root) {
    engine::BuildScope scope;
    engine::SceneObject* panel = Panel("popup_resultvideo", root, "New Item!", {560, 520});
    auto* popup = panel->AddComponent<PopupResultVideo>();
    popup->m_type = ePopup::ResultVideo;

    // A warm card behind the picture, so any item reads on it.
    ui::Image* card = Picture("item_card", panel, kSkin.sprite.panelPlain, {0, 30}, {280, 280});
    card->color = kSkin.color.cream;
    card->raycastTarget = false;
    // PopupResultVideo::Init supplies the sprite and fits it each time a reward is shown.
    ui::Image* item = Picture("img_item", card->sceneObject(), "", {0, 0}, {0, 0});
    item->raycastTarget = false;
    item->preserveAspect = true;
    popup->m_img_item = item;
    // Init fits the picture into this box; 230 inside the 280 card leaves a border of 25 on each
    // side.
    popup->m_size_delta = {230, 230};

    // This tap reaches PopupResultVideo::CloseWindow through the manager, and that runs the
    // callback granting the item. Merely deactivating the panel here would skip the grant.
    MakeClose(TextButton<Tavokit::ButtonScroll>("btn_popup_close", panel,
                                                kSkin.sprite.buttonPrimary, "OK", {0, -186},
                                                kSkin.metric.dialogButton));
    panel->SetActive(false);
    return panel;
}

}  // namespace popup_parts
