/*
 * Passes each name to the iAudio instance current at the call, or drops it.
 */
#include "userdata/i_audio_sound_player.h"

#include "userdata/i_audio.h"

void iAudioSoundPlayer::Play(const std::string& clip) {
    if (iAudio* audio = iAudio::Instance()) audio->Play(clip);
}

void iAudioSoundPlayer::Stop(const std::string& clip) {
    if (iAudio* audio = iAudio::Instance()) audio->Stop(clip);
}
