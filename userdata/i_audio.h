#pragma once
// The game's sound player: effects and music by name, under the player's sound switches.
// Names the audio configuration does not know are ignored silently.
#include <string>

#include "kit/singleton.h"

class iAudio : public Tavokit::Singleton<iAudio> {
public:
    void Play(const std::string& clip);
    void Stop(const std::string& clip);
    bool IsPlaying(const std::string& clip) const;
    bool IsContains(const std::string& clip) const;
    void PlayMusic(const std::string& clip);
    void StopMusic();
    void StopAll();
    // Plays, waits `duration` seconds, stops.
    engine::Routine Play(std::string clip, float duration);
    // With an empty category, the global volume.
    bool IsActiveSound(const std::string& category) const;
    void SetActiveSound(bool active, const std::string& category);
    void ToggleSound(const std::string& category);
    // Applies the user table's switches.
    void LoadSetting();
    bool IsActiveBGM() const;

protected:
    void Start() override;
};
