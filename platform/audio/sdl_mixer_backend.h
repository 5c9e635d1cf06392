#pragma once
// Sounds on a real audio device through SDL_mixer: channels for effects, one music stream.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 16;

    // Opens the default device; none (with SDL's reason in `why`) when there is none.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* why);
    ~SdlMixerBackend() override;

    const char* name() const override { return "SDL_mixer"; }
    bool LoadClip(const std::string& clip, const std::filesystem::path& file,
                  std::string* why) override;
    void UnloadAll() override;

    void Play(const std::string& clip, float volume, bool loop) override;
    void Stop(const std::string& clip) override;
    bool IsPlaying(const std::string& clip) const override;
    void SetVolume(const std::string& clip, float volume) override;

    void PlayMusic(const std::string& clip, float volume) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;

    std::optional<float> PlayingVolume(const std::string& clip) const override;
    void StopAll() override;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;  // opened on first use as music
        std::filesystem::path file;
    };
    SdlMixerBackend() = default;
    bool ChannelPlays(int channel, const std::string& clip) const;

    std::map<std::string, Clip> clips_;
    std::vector<std::string> channelClip_ = std::vector<std::string>(kChannels);
    std::string music_;
};

}  // namespace engine
