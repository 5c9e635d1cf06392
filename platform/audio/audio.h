#pragma once
// The audio service: named items in categories ("FX", "BGM"), effects, one music at a time,
// category and global volumes, and a music switch.
//
// Unknown names are ignored without a word (the game asks for sounds a configuration may
// not have). A sound's heard volume is its play volume x its category's volume x the global
// volume; a volume of 0 still "plays", so what is playing stays the same when muted.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_item.h"
#include "platform/core/frame_demand.h"
#include "platform/core/service.h"

namespace engine {

class Audio : public Service, public FrameDemand {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;
    // Silent when headless; SDL_mixer otherwise, silent when no device opens.
    static std::unique_ptr<Audio> Create(bool headless);
    static Audio* Current();

    // Reads the configuration (audio.json at the resource folder root); item files are
    // resolved against the folder the configuration is in. Replaces what was loaded before.
    // False when the configuration cannot be read; broken items are skipped with a warning.
    bool Load(const std::filesystem::path& configFile);

    bool IsContains(const std::string& name) const { return items_.count(name) > 0; }
    const AudioItem* Find(const std::string& name) const;
    std::vector<std::string> names() const;

    // Effects. A looping item plays until stopped.
    void Play(const std::string& name, float volume = 1);
    void Stop(const std::string& name);  // the music too, when it is this item
    // The effect, or the music heard now, of that name.
    bool IsPlaying(const std::string& name) const;

    // Music: one at a time, looping; a new one replaces the current one. With a delay it
    // starts that many seconds later (it counts as the current music at once). With
    // fromStart false, asking for the music already current keeps it going.
    void PlayMusic(const std::string& name, float volume = 1, float delay = 0,
                   bool fromStart = true);
    void StopMusic();
    // Current music, started or waiting out its delay, and the music switch on.
    bool IsMusicPlaying() const;
    const std::string& currentMusic() const { return music_.name; }

    void StopAll();

    // Volumes in [0, 1]; a category nobody set is at 1.
    float GetCategoryVolume(const std::string& category) const;
    void SetCategoryVolume(const std::string& category, float volume);
    float globalVolume() const { return globalVolume_; }
    void SetGlobalVolume(float volume);

    // Off: the music goes quiet and stays remembered; on again: it starts over.
    bool musicEnabled() const { return musicEnabled_; }
    void SetMusicEnabled(bool enabled);

    AudioBackend& backend() { return *backend_; }

    void OnAfterRoutines() override;
    // Music waiting out its delay starts on a frame: the idle loop wakes for it.
    std::optional<double> SecondsUntilNeeded() const override;
    void OnQuit() override { StopAll(); }

private:
    struct Music {
        std::string name;
        float volume = 1;
        std::optional<double> startAt;  // waiting out a delay
        bool started = false;
    };

    float Heard(const AudioItem& item, float volume) const;
    void StartMusicNow();
    void RefreshVolumes();

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, AudioItem> items_;
    std::map<std::string, float> playVolumes_;  // the last play volume of each effect
    std::map<std::string, float> categoryVolumes_;
    float globalVolume_ = 1;
    bool musicEnabled_ = true;
    Music music_;
};

}  // namespace engine
