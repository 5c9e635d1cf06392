#pragma once
// The kit plays its few sounds (a box opening and closing) through whatever sound player the
// game has put in the scenes, without knowing the game's class.
#include <string>

namespace Tavokit {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const std::string& clip) = 0;
    virtual void Stop(const std::string& clip) = 0;
};

// The live sound player, or null when none exists (callers then skip the sound).
ISoundPlayer* FindSoundPlayer();
// Plays through the live sound player, if any.
void PlaySound(const std::string& clip);

}  // namespace Tavokit
