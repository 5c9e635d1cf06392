/*
 * Picks the backend for a run: the device the opener returns, or else a silent one timed on
 * AudioClockNow.
 */
#include "platform/audio/audio_backend_choice.h"

#include "platform/audio/audio_clock.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/log.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenSdlMixerDevice(std::string* why) {
    return SdlMixerBackend::Open(why);
}

std::unique_ptr<AudioBackend> ChooseAudioBackend(bool headless, const AudioDeviceOpener& open) {
    // An empty opener counts as a headless run: silent, and without the warning.
    if (!headless && open) {
        std::string why;
        if (auto device = open(&why)) return device;
        LogWarning("Audio: no audio device (" + why + "), sounds stay silent");
    }
    return std::make_unique<SilentAudioBackend>(AudioClockNow);
}

}  // namespace engine
