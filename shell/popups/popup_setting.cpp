#include "shell/popups/popup_setting.h"

#include "shell/popups/popup_manager.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "userdata/save_user_data.h"

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void PopupSetting::OnEnable() {
    SaveUserData* data = SaveUserData::Instance();
    if (!data) return;
    // Notifying on purpose: once the handlers are attached, a switch that disagrees with the
    // table brings the table in line, as a tap would.
    if (m_toggle_bgm) m_toggle_bgm->SetIsOn(data->m_setting_bgm);
    if (m_toggle_vibration) m_toggle_vibration->SetIsOn(data->m_setting_vibration);
}

void PopupSetting::Start() {
    engine::Ref<PopupSetting> self(this);
    if (m_toggle_bgm) {
        m_toggle_bgm->onValueChanged.Add([self](bool isOn) {
            if (self) self->onChangeSound(isOn);
        });
    }
    if (m_toggle_vibration) {
        m_toggle_vibration->onValueChanged.Add([self](bool isOn) {
            if (self) self->onChangeVibration(isOn);
        });
    }
}

void PopupSetting::onChangeSound(bool isOn) {
    userdata::SendActionEvent({"Option", "Sound", BoolText(isOn)});
    SaveUserData* data = SaveUserData::Instance();
    if (!data) return;
    // One switch for both: the effects have no toggle of their own.
    data->m_setting_bgm = isOn;
    data->m_setting_soundFX = isOn;
    data->SaveFile();
    if (iAudio* audio = iAudio::Instance()) audio->LoadSetting();
}

void PopupSetting::onChangeVibration(bool isOn) {
    userdata::SendActionEvent({"Option", "Vibration", BoolText(isOn)});
    SaveUserData* data = SaveUserData::Instance();
    if (!data) return;
    data->m_setting_vibration = isOn;
    data->SaveFile();
}

void PopupSetting::OnButtonRateUs() {
    userdata::SendActionEvent({"Option", "RateUs"});
    if (PopupManager* manager = PopupManager::Instance()) {
        manager->OpenPopup(PopupManager::ePopup::RateUs);
    }
}
