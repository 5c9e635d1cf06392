#pragma once
// Which backend plays: silent when the host runs headless, SDL_mixer otherwise, and silent
// again (with a log line) when no audio device opens.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace engine {

using AudioDeviceOpener = std::function<std::unique_ptr<AudioBackend>(std::string* why)>;

// The default opener tries SDL_mixer on the default device.
std::unique_ptr<AudioBackend> OpenSdlMixerDevice(std::string* why);

std::unique_ptr<AudioBackend> ChooseAudioBackend(
    bool headless, const AudioDeviceOpener& open = OpenSdlMixerDevice);

}  // namespace engine
