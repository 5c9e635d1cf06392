#pragma once
// The kit's sound player, played by the game's sound player (iAudio) in the loaded scenes.
#include <string>

#include "kit/sound_player.h"

class iAudioSoundPlayer : public Tavokit::ISoundPlayer {
public:
    // Nothing plays while no iAudio is loaded.
    void Play(const std::string& clip) override;
    void Stop(const std::string& clip) override;
};
