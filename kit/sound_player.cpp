/*
 * Asks the current app for its sound player at every call and caches nothing, so a missing app or
 * player simply means silence.
 */
#include "kit/sound_player.h"

#include "platform/core/app.h"

namespace Tavokit {

ISoundPlayer* FindSoundPlayer() {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->Get<ISoundPlayer>() : nullptr;
}

void PlaySound(const std::string& clip) {
    if (ISoundPlayer* player = FindSoundPlayer()) player->Play(clip);
}

}  // namespace Tavokit
