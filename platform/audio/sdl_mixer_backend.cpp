/*
 * Plays clips through SDL_mixer, with effects decoded on a worker thread and music streamed from
 * its file. Adding a clip checks its header and, for effects, queues it; the worker takes it from
 * Waiting through Decoding to Ready or Failed. Play gets its chunk from ChunkOf, which decodes a
 * clip still Waiting on the spot or waits for a decode under way. mutex_ guards the clip table,
 * the queue and the states and is released while a file is decoded; changed_ announces the result.
 * The worker does not touch the channel table or music_, which are used without the lock.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/wav_info.h"
#include "platform/core/log.h"

namespace engine {
namespace {

int MixVolume(float v) {
    // SDL_mixer takes whole numbers up to MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, kDeviceFrames) != 0) {
        if (why) *why = Mix_GetError();
        // Balances the SDL_InitSubSystem above, since no object exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
    // This joins the worker and frees the clips while the mixer is still open, which both decoding
    // and freeing need.
    UnloadAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::LoadClip(const std::string& clip, const std::filesystem::path& file,
                               std::string* why) {
    return AddClip(clip, file, why, true);
}

bool SdlMixerBackend::LoadMusicClip(const std::string& clip, const std::filesystem::path& file,
                                    std::string* why) {
    return AddClip(clip, file, why, false);
}

bool SdlMixerBackend::AddClip(const std::string& clip, const std::filesystem::path& file,
                              std::string* why, bool decodeSoon) {
    // The header is enough to refuse a file the device could not play.
    if (!ReadWavInfo(file, why)) return false;
    std::unique_lock lock(mutex_);
    if (auto it = clips_.find(clip); it != clips_.end()) {
        auto old = it->second;
        // A decode under way still writes to this entry, so it must end before the chunk can be
        // freed. The shared pointer keeps the entry alive after the erase.
        changed_.wait(lock, [&] { return old->state != Clip::State::Decoding; });
        old->state = Clip::State::Failed;  // the worker skips it if still queued
        clips_.erase(it);
        lock.unlock();
        Stop(clip);
        // StopMusic also clears music_, which would otherwise go on naming a clip whose stream is
        // freed just below.
        if (music_ == clip) StopMusic();
        if (old->chunk) Mix_FreeChunk(old->chunk);
        if (old->music) Mix_FreeMusic(old->music);
        lock.lock();
    }
    auto entry = std::make_shared<Clip>();
    entry->file = file;
    clips_[clip] = entry;
    // A music clip is not queued. It stays Waiting and is decoded only if ChunkOf is asked for it.
    if (decodeSoon) {
        queue_.push_back(entry);
        // The thread starts with the first clip to decode, and again after UnloadAll has joined
        // it; quit_ is reset first, or the new thread would return at once.
        if (!worker_.joinable()) {
            quit_ = false;
            worker_ = std::thread([this] { WorkerLoop(); });
        }
        changed_.notify_all();
    }
    return true;
}

void SdlMixerBackend::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
        if (quit_) return;
        auto clip = queue_.front();
        queue_.pop_front();
        if (clip->state != Clip::State::Waiting) continue;  // played first, or replaced
        // Set under the lock, this claims the clip: ChunkOf sees it and waits instead of decoding
        // the file a second time.
        clip->state = Clip::State::Decoding;
        const auto file = clip->file;
        lock.unlock();
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        // SDL keeps its error text per thread, so it is read here and stored for ChunkOf to log.
        const std::string error = chunk ? "" : Mix_GetError();
        lock.lock();
        clip->chunk = chunk;
        clip->error = error;
        clip->state = chunk ? Clip::State::Ready : Clip::State::Failed;
        changed_.notify_all();
    }
}

void SdlMixerBackend::StopWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        queue_.clear();
    }
    // The lock is released before the join because the worker needs it to store a running decode
    // and to see quit_. Clips dropped from the queue stay Waiting.
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

Mix_Chunk* SdlMixerBackend::ChunkOf(const std::string& clip) {
    std::unique_lock lock(mutex_);
    auto it = clips_.find(clip);
    if (it == clips_.end()) return nullptr;
    auto entry = it->second;
    if (entry->state == Clip::State::Waiting) {
        // Wanted before the worker got to it (or a music clip played as an effect): now.
        entry->state = Clip::State::Decoding;
        lock.unlock();
        Mix_Chunk* chunk = Mix_LoadWAV(entry->file.string().c_str());
        const std::string error = chunk ? "" : Mix_GetError();
        lock.lock();
        entry->chunk = chunk;
        entry->error = error;
        entry->state = chunk ? Clip::State::Ready : Clip::State::Failed;
        changed_.notify_all();
    }
    // Waits only when the worker has the clip; after a decode done here the state is already
    // final.
    changed_.wait(lock, [&] { return entry->state != Clip::State::Decoding; });
    // Logged once per clip, however often the game asks for it. The chunk returned is then null
    // and Play does nothing.
    if (entry->state == Clip::State::Failed && !entry->errorLogged) {
        entry->errorLogged = true;
        LogWarning("Audio: cannot decode " + clip + ": " + entry->error);
    }
    return entry->chunk;
}

bool SdlMixerBackend::IsDecoded(const std::string& clip) const {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(clip);
    return it != clips_.end() && it->second->state == Clip::State::Ready;
}

void SdlMixerBackend::WaitForDecodes() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
        // An empty queue is not enough, as the worker takes a clip off the queue before decoding
        // it. Music clips left Waiting are not waited for.
        if (!queue_.empty()) return false;
        for (auto& [name, c] : clips_) {
            if (c->state == Clip::State::Decoding) return false;
        }
        return true;
    });
}

void SdlMixerBackend::UnloadAll() {
    StopAll();
    // Joined before the clips are freed, since a running decode still stores its chunk in its
    // entry.
    StopWorker();
    std::lock_guard lock(mutex_);
    for (auto& [name, c] : clips_) {
        if (c->chunk) Mix_FreeChunk(c->chunk);
        if (c->music) Mix_FreeMusic(c->music);
    }
    clips_.clear();
}

void SdlMixerBackend::Play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: the sound is skipped
    // A channel keeps the volume of its previous sound, so the volume is set on each play, once
    // the channel is known.
    Mix_Volume(channel, MixVolume(volume));
    channelClip_[channel] = clip;
}

bool SdlMixerBackend::ChannelPlays(int channel, const std::string& clip) const {
    // The name stays in channelClip_ after a sound ends, so a match alone could mean a finished
    // one.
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
    std::shared_ptr<Clip> entry;
    {
        std::lock_guard lock(mutex_);
        auto it = clips_.find(clip);
        if (it == clips_.end()) return;
        // The copy keeps the entry alive once the lock is released.
        entry = it->second;
    }
    // Streamed from the file as it plays.
    if (!entry->music) entry->music = Mix_LoadMUS(entry->file.string().c_str());
    if (!entry->music) {
        LogWarning("Audio: cannot play " + clip + " as music: " + Mix_GetError());
        return;
    }
    // Halted only after the new file has opened, so a clip that cannot be loaded leaves the
    // current music playing.
    Mix_HaltMusic();
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(entry->music, -1) == 0) music_ = clip;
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
        // A volume of -1 only queries. With several channels playing the clip, the lowest one
        // answers, and rounding shows: 0.3 is set as 38 and reads back as about 0.297.
        if (ChannelPlays(ch, clip)) return Mix_Volume(ch, -1) / float(MIX_MAX_VOLUME);
    }
    if (IsMusicPlaying() && music_ == clip) return Mix_VolumeMusic(-1) / float(MIX_MAX_VOLUME);
    return std::nullopt;
}

void SdlMixerBackend::StopAll() {
    // Channel -1 means all of them.
    Mix_HaltChannel(-1);
    StopMusic();
}

}  // namespace engine
