#pragma once
// Sounds on a real audio device through SDL_mixer: channels for effects, one music stream.
//
// Loading a clip reads only its WAV header: effects are decoded on a worker thread of the
// backend's own (or right away, on the main thread, when one is played before its turn), and
// music streams from its file, so start-up does not wait for every sound to be decoded.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 16;
    // The device runs at the rate the game's sounds are made at (tools/assetgen), so the music
    // stream is mixed as it is read: at 44.1 kHz every callback resampled it, which was most of
    // what an idle window cost. 1024 frames are a 46 ms buffer, within what a tap's sound may
    // lag unnoticed, and wake the mixing thread 21.5 times a second instead of 43: with the
    // music playing, those wake-ups were what an idle world still cost beyond a bare window.
    // A device that cannot take the rate gets its own, and SDL_mixer converts.
    static constexpr int kDeviceRate = 22050;
    static constexpr int kDeviceFrames = 1024;

    // Opens the default device; none (with SDL's reason in `why`) when there is none.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* why);
    ~SdlMixerBackend() override;

    const char* name() const override { return "SDL_mixer"; }
    bool LoadClip(const std::string& clip, const std::filesystem::path& file,
                  std::string* why) override;
    bool LoadMusicClip(const std::string& clip, const std::filesystem::path& file,
                       std::string* why) override;
    void UnloadAll() override;

    // Whether the clip's effect data is decoded by now (for tests and the start-up bench).
    bool IsDecoded(const std::string& clip) const;
    // Waits until the worker has nothing left to decode.
    void WaitForDecodes();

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
    // Shared with the worker: its state and chunk are guarded by the backend's mutex.
    struct Clip {
        enum class State { Waiting, Decoding, Ready, Failed };
        State state = State::Waiting;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;  // opened on first use as music (main thread only)
        std::filesystem::path file;
        std::string error;
        bool errorLogged = false;
    };
    SdlMixerBackend() = default;
    bool AddClip(const std::string& clip, const std::filesystem::path& file, std::string* why,
                 bool decodeSoon);
    // The decoded effect, decoding it now if the worker has not got to it. Main thread.
    Mix_Chunk* ChunkOf(const std::string& clip);
    void WorkerLoop();
    void StopWorker();
    bool ChannelPlays(int channel, const std::string& clip) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Clip>> queue_;
    bool quit_ = false;
    std::thread worker_;

    std::map<std::string, std::shared_ptr<Clip>> clips_;
    std::vector<std::string> channelClip_ = std::vector<std::string>(kChannels);
    std::string music_;
};

}  // namespace engine
