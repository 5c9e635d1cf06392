#pragma once
// No sound, but the same answers a device would give: an effect plays for its clip's length
// (from the WAV header) on the clock it is given, a looping effect or the music until stopped.
#include <functional>
#include <map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    using Clock = std::function<double()>;  // seconds
    explicit SilentAudioBackend(Clock clock);

    const char* name() const override { return "silent"; }
    bool LoadClip(const std::string& clip, const std::filesystem::path& file,
                  std::string* why) override;
    void UnloadAll() override;

    void Play(const std::string& clip, float volume, bool loop) override;
    void Stop(const std::string& clip) override;
    bool IsPlaying(const std::string& clip) const override;
    void SetVolume(const std::string& clip, float volume) override;

    void PlayMusic(const std::string& clip, float volume) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return !music_.empty(); }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }

    std::optional<float> PlayingVolume(const std::string& clip) const override;
    void StopAll() override;

    // Length in seconds of a loaded clip; none when unknown.
    std::optional<double> ClipLength(const std::string& clip) const;
    const std::string& music() const { return music_; }

private:
    struct Voice {
        std::string clip;
        double end;  // infinity for loops
        float volume;
    };
    void Expire() const;

    Clock clock_;
    std::map<std::string, double> lengths_;
    mutable std::vector<Voice> voices_;
    std::string music_;
    float musicVolume_ = 0;
};

}  // namespace engine
