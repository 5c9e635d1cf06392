#pragma once
// What plays the sounds: SDL_mixer on a real device, or the silent backend that only keeps
// time. Clips are known by their item name. Volumes are final (item, category and global
// already multiplied), in [0, 1].
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    // Prepares a clip from its WAV file. False (with the reason in `why`) when it cannot.
    virtual bool LoadClip(const std::string& clip, const std::filesystem::path& file,
                          std::string* why) = 0;
    // The same for a clip played as music: a backend may stream it from the file instead of
    // decoding it whole (it is still decoded, on first use, if played as an effect).
    virtual bool LoadMusicClip(const std::string& clip, const std::filesystem::path& file,
                               std::string* why) {
        return LoadClip(clip, file, why);
    }
    virtual void UnloadAll() = 0;

    // Effects: a clip may play several times at once; Stop ends every one of them.
    virtual void Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(const std::string& clip) = 0;
    virtual bool IsPlaying(const std::string& clip) const = 0;
    virtual void SetVolume(const std::string& clip, float volume) = 0;

    // The one music stream: it loops until stopped; a new one replaces the old.
    virtual void PlayMusic(const std::string& clip, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    // The volume a playing effect (or, for the current music's clip, the music) is heard at.
    virtual std::optional<float> PlayingVolume(const std::string& clip) const = 0;

    virtual void StopAll() = 0;
};

}  // namespace engine
