#pragma once
// The settings popup: the sound switch (music and effects together), the vibration switch
// and the way to the rate-us popup.
#include "platform/core/object.h"
#include "platform/ui/toggle.h"
#include "shell/popups/popup_window.h"

class PopupSetting : public PopupWindow {
public:
    engine::Ref<ui::Toggle> m_toggle_bgm;
    engine::Ref<ui::Toggle> m_toggle_vibration;

    // Bound to the popup's rate-us button.
    void OnButtonRateUs();

protected:
    // The switches show the stored settings each time the popup opens.
    void OnEnable() override;
    void Start() override;

private:
    void onChangeSound(bool isOn);
    void onChangeVibration(bool isOn);
};
