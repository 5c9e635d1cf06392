/*
 * Tracks sounds as bookkeeping only. Play turns a clip's length into an end time and stores a
 * voice, and the queries drop finished voices before they answer. Music is a single name kept
 * beside the voices, empty while none plays. Clips must be loaded first, because playing a name
 * without a known length does nothing.
 */
#include "platform/audio/silent_audio_backend.h"

#include <algorithm>
#include <limits>

#include "platform/audio/wav_info.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(Clock clock) : clock_(std::move(clock)) {}

bool SilentAudioBackend::LoadClip(const std::string& clip, const std::filesystem::path& file,
                                  std::string* why) {
    auto info = ReadWavInfo(file, why);
    if (!info) return false;
    // Loading a name again replaces its length, but voices already playing keep the end time they
    // were given.
    lengths_[clip] = info->seconds;
    return true;
}

void SilentAudioBackend::UnloadAll() {
    StopAll();
    lengths_.clear();
}

void SilentAudioBackend::Play(const std::string& clip, float volume, bool loop) {
    auto length = ClipLength(clip);
    if (!length) return;
    // At clock 10.0 a 0.5 s clip ends at 10.5. Infinity is never reached by the clock, so a loop
    // lasts until Stop or StopAll.
    double end = loop ? std::numeric_limits<double>::infinity() : clock_() + *length;
    // Playing a clip again adds a second, overlapping voice; Stop removes them all.
    voices_.push_back({clip, end, volume});
}

void SilentAudioBackend::Stop(const std::string& clip) {
    std::erase_if(voices_, [&](const Voice& v) { return v.clip == clip; });
}

// A voice is over once the clock reaches its end.
void SilentAudioBackend::Expire() const {
    // Called from const queries, which works because voices_ is mutable.
    const double now = clock_();
    std::erase_if(voices_, [now](const Voice& v) { return v.end <= now; });
}

bool SilentAudioBackend::IsPlaying(const std::string& clip) const {
    Expire();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.clip == clip; });
}

void SilentAudioBackend::SetVolume(const std::string& clip, float volume) {
    for (auto& v : voices_) {
        if (v.clip == clip) v.volume = volume;
    }
}

void SilentAudioBackend::PlayMusic(const std::string& clip, float volume) {
    if (!ClipLength(clip)) return;
    music_ = clip;
    musicVolume_ = volume;
}

void SilentAudioBackend::StopMusic() {
    music_.clear();
}

std::optional<float> SilentAudioBackend::PlayingVolume(const std::string& clip) const {
    Expire();
    for (auto& v : voices_) {
        // With overlapping voices the oldest one still playing answers, and effects come before
        // music of the same name.
        if (v.clip == clip) return v.volume;
    }
    if (!music_.empty() && music_ == clip) return musicVolume_;
    return std::nullopt;
}

void SilentAudioBackend::StopAll() {
    voices_.clear();
    music_.clear();
}

std::optional<double> SilentAudioBackend::ClipLength(const std::string& clip) const {
    auto it = lengths_.find(clip);
    if (it == lengths_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
