#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
    UnloadAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::LoadClip(const std::string& clip, const std::filesystem::path& file,
                               std::string* why) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        if (why) *why = Mix_GetError();
        return false;
    }
    auto& slot = clips_[clip];
    if (slot.chunk) {
        Stop(clip);
        Mix_FreeChunk(slot.chunk);
    }
    slot.chunk = chunk;
    slot.file = file;
    return true;
}

void SdlMixerBackend::UnloadAll() {
    StopAll();
    for (auto& [name, c] : clips_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.music) Mix_FreeMusic(c.music);
    }
    clips_.clear();
}

void SdlMixerBackend::Play(const std::string& clip, float volume, bool loop) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    int channel = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: the sound is skipped
    Mix_Volume(channel, MixVolume(volume));
    channelClip_[channel] = clip;
}

bool SdlMixerBackend::ChannelPlays(int channel, const std::string& clip) const {
    return channelClip_[channel] == clip && Mix_Playing(channel);
}

void SdlMixerBackend::Stop(const std::string& clip) {
    for (int ch = 0; ch < kChannels; ++ch) {
        if (ChannelPlays(ch, clip)) Mix_HaltChannel(ch);
    }
}

bool SdlMixerBackend::IsPlaying(const std::string& clip) const {
    for (int ch = 0; ch < kChannels; ++ch) {
        if (ChannelPlays(ch, clip)) return true;
    }
    return false;
}

void SdlMixerBackend::SetVolume(const std::string& clip, float volume) {
    for (int ch = 0; ch < kChannels; ++ch) {
        if (ChannelPlays(ch, clip)) Mix_Volume(ch, MixVolume(volume));
    }
}

void SdlMixerBackend::PlayMusic(const std::string& clip, float volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    if (!it->second.music) it->second.music = Mix_LoadMUS(it->second.file.string().c_str());
    if (!it->second.music) return;
    Mix_HaltMusic();
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(it->second.music, -1) == 0) music_ = clip;
}

void SdlMixerBackend::StopMusic() {
    Mix_HaltMusic();
    music_.clear();
}

bool SdlMixerBackend::IsMusicPlaying() const {
    return !music_.empty() && Mix_PlayingMusic();
}

void SdlMixerBackend::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}

std::optional<float> SdlMixerBackend::PlayingVolume(const std::string& clip) const {
    for (int ch = 0; ch < kChannels; ++ch) {
        if (ChannelPlays(ch, clip)) return Mix_Volume(ch, -1) / float(MIX_MAX_VOLUME);
    }
    if (IsMusicPlaying() && music_ == clip) return Mix_VolumeMusic(-1) / float(MIX_MAX_VOLUME);
    return std::nullopt;
}

void SdlMixerBackend::StopAll() {
    Mix_HaltChannel(-1);
    StopMusic();
}

}  // namespace engine
