#pragma once
// The kit plays its few sounds (a box opening and closing) through whatever sound player the
// game has registered with the app, without knowing the game's class.
#include <string>

#include "platform/core/service.h"

namespace Tavokit {

class ISoundPlayer : public engine::Service {
public:
    virtual void Play(const std::string& clip) = 0;
    virtual void Stop(const std::string& clip) = 0;
};

// The registered sound player, or null when none is (callers then skip the sound).
ISoundPlayer* FindSoundPlayer();
// Plays through the registered sound player, if any.
void PlaySound(const std::string& clip);

}  // namespace Tavokit
