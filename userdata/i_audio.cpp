/*
 * Forwards sound calls to the current audio toolkit, which is looked up anew for each call and may
 * be absent. Starting and stopping a clip by name go through IsContains, and the saved switches
 * become category volumes of 0 or 1 when Start runs.
 */
#include "userdata/i_audio.h"

#include "platform/audio/audio.h"
#include "platform/core/routine.h"
#include "userdata/save_user_data.h"

namespace {
engine::Audio* Toolkit() {
    return engine::Audio::Current();
}
}  // namespace

void iAudio::Play(const std::string& clip) {
    // IsContains is false without a toolkit, so the second lookup is used only when the first
    // found one.
    if (IsContains(clip)) Toolkit()->Play(clip);
}

void iAudio::Stop(const std::string& clip) {
    if (IsContains(clip)) Toolkit()->Stop(clip);
}

bool iAudio::IsPlaying(const std::string& clip) const {
    engine::Audio* audio = Toolkit();
    return audio && audio->IsPlaying(clip);
}

bool iAudio::IsContains(const std::string& clip) const {
    engine::Audio* audio = Toolkit();
    return audio && audio->IsContains(clip);
}

void iAudio::PlayMusic(const std::string& clip) {
    if (IsContains(clip)) Toolkit()->PlayMusic(clip, 1, 0, true);
}

void iAudio::StopMusic() {
    if (engine::Audio* audio = Toolkit()) audio->StopMusic();
}

void iAudio::StopAll() {
    if (engine::Audio* audio = Toolkit()) audio->StopAll();
}

// The name is taken by value because the routine needs it again after the wait, when a caller's
// string may be gone.
engine::Routine iAudio::Play(std::string clip, float duration) {
    Play(clip);
    co_await engine::WaitForSeconds{duration};
    Stop(clip);
}

bool iAudio::IsActiveSound(const std::string& category) const {
    engine::Audio* audio = Toolkit();
    if (!audio) return false;
    float volume = category.empty() ? audio->globalVolume() : audio->GetCategoryVolume(category);
    // Any volume but 0 counts as on, so toggling a category at 0.3 turns it off, and toggling
    // again brings it to 1, not 0.3.
    return volume != 0;
}

void iAudio::SetActiveSound(bool active, const std::string& category) {
    engine::Audio* audio = Toolkit();
    if (!audio) return;
    if (category.empty()) {
        audio->SetGlobalVolume(active ? 1.0f : 0.0f);
    } else {
        audio->SetCategoryVolume(category, active ? 1.0f : 0.0f);
    }
}

void iAudio::ToggleSound(const std::string& category) {
    SetActiveSound(!IsActiveSound(category), category);
}

void iAudio::LoadSetting() {
    SaveUserData* data = SaveUserData::Instance();
    if (!data) return;
    SetActiveSound(data->m_setting_soundFX, "FX");
    SetActiveSound(data->m_setting_bgm, "BGM");
}

bool iAudio::IsActiveBGM() const {
    engine::Audio* audio = Toolkit();
    return audio && audio->musicEnabled();
}

void iAudio::Start() {
    LoadSetting();
}
