/*
 * Turns play requests by item name into backend calls, and keeps what is needed to repeat or
 * correct them: the items, the last play volume of each effect and the current music. Every volume
 * sent to the backend comes from Heard, and category or global changes reach sounds already
 * playing through RefreshVolumes. Delayed music is only noted by PlayMusic; OnAfterRoutines starts
 * it once the clock reaches startAt, and SecondsUntilNeeded reports the time left.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/audio/audio_backend_choice.h"
#include "platform/audio/audio_clock.h"
#include "platform/audio/audio_config.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/resources/resource_path.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxConfigBytes = 4 << 20;  // far beyond any real list of sounds

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

Audio::~Audio() {
    if (backend_) backend_->UnloadAll();
}

std::unique_ptr<Audio> Audio::Create(bool headless) {
    return std::make_unique<Audio>(ChooseAudioBackend(headless));
}

Audio* Audio::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Audio>() : nullptr;
}

bool Audio::Load(const std::filesystem::path& configFile) {
    // The music and the play volumes go together with the items: RefreshVolumes looks their names
    // up with at(), which throws for a name no longer there.
    StopAll();
    backend_->UnloadAll();
    items_.clear();
    playVolumes_.clear();

    std::error_code ec;
    const auto size = std::filesystem::file_size(configFile, ec);
    // A missing file sets ec too. The old sounds are already gone by now, so a failed load leaves
    // none.
    if (ec || size > kMaxConfigBytes) {
        LogError("Audio: cannot read " + configFile.string());
        return false;
    }
    std::ifstream in(configFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        LogError("Audio: cannot read " + configFile.string());
        return false;
    }
    // Text that is not valid JSON, an empty file included, gives a warning and no items, and Load
    // still returns true.
    AudioConfig config = ParseAudioConfig(text.str());
    for (auto& p : config.problems) LogWarning("Audio: " + configFile.string() + ": " + p);

    const auto root = std::filesystem::weakly_canonical(configFile.parent_path(), ec);
    for (auto& item : config.items) {
        const auto file = root / (item.path + ".wav");
        std::string why;
        if (!std::filesystem::is_regular_file(file, ec)) {
            why = "no file " + item.path + ".wav";
        } else if (!IsInsideFolder(root, file)) {
            why = "file outside the resource folder";
        } else if (item.category == kCategoryBGM ? backend_->LoadMusicClip(item.name, file, &why)
                                                 : backend_->LoadClip(item.name, file, &why)) {
            // Only items whose clip the backend accepted are kept, so a name found in items_ is
            // one the backend has taken.
            items_[item.name] = item;
            continue;
        }
        LogWarning("Audio: skipped " + item.name + ": " + why);
    }
    return true;
}

const AudioItem* Audio::Find(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second;
}

std::vector<std::string> Audio::names() const {
    std::vector<std::string> out;
    for (auto& [name, item] : items_) out.push_back(name);
    return out;
}

float Audio::Heard(const AudioItem& item, float volume) const {
    // For example, play volume 0.5 in a category at 0.5 with the global volume at 0.8 is heard at
    // 0.2.
    return Clamp01(volume) * GetCategoryVolume(item.category) * globalVolume_;
}

void Audio::Play(const std::string& name, float volume) {
    const AudioItem* item = Find(name);
    if (!item) return;
    // The play volume is stored before the other factors are applied, so a later category or
    // global change can compute the heard volume afresh.
    playVolumes_[name] = Clamp01(volume);
    backend_->Play(name, Heard(*item, volume), item->loop);
}

void Audio::Stop(const std::string& name) {
    if (!IsContains(name)) return;
    backend_->Stop(name);
    if (music_.name == name) StopMusic();
}

bool Audio::IsPlaying(const std::string& name) const {
    if (!IsContains(name)) return false;
    if (backend_->IsPlaying(name)) return true;
    // Music waiting out its delay is not heard yet and does not count here, though it does in
    // IsMusicPlaying.
    return music_.name == name && music_.started && backend_->IsMusicPlaying();
}

void Audio::PlayMusic(const std::string& name, float volume, float delay, bool fromStart) {
    if (!IsContains(name)) return;
    // Only the volume changes: the delay argument is ignored, and music still waiting keeps its
    // first start time.
    if (!fromStart && music_.name == name) {
        music_.volume = Clamp01(volume);
        RefreshVolumes();
        return;
    }
    backend_->StopMusic();
    // The name is set before any delay runs out, which makes this the current music at once.
    music_ = Music{name, Clamp01(volume), std::nullopt, false};
    if (delay > 0) {
        music_.startAt = AudioClockNow() + delay;
        return;
    }
    StartMusicNow();
}

void Audio::StartMusicNow() {
    // Cleared even when the switch is off. Otherwise OnAfterRoutines would come back here every
    // frame, and SetMusicEnabled would take the music for one still waiting and not start it.
    music_.startAt.reset();
    if (!musicEnabled_ || music_.name.empty()) return;
    backend_->PlayMusic(music_.name, Heard(items_.at(music_.name), music_.volume));
    music_.started = true;
}

void Audio::StopMusic() {
    backend_->StopMusic();
    music_ = Music{};
}

bool Audio::IsMusicPlaying() const {
    if (!musicEnabled_ || music_.name.empty()) return false;
    return music_.startAt.has_value() || backend_->IsMusicPlaying();
}

void Audio::StopAll() {
    backend_->StopAll();
    music_ = Music{};
}

float Audio::GetCategoryVolume(const std::string& category) const {
    auto it = categoryVolumes_.find(category);
    return it == categoryVolumes_.end() ? 1.0f : it->second;
}

void Audio::SetCategoryVolume(const std::string& category, float volume) {
    categoryVolumes_[category] = Clamp01(volume);
    RefreshVolumes();
}

void Audio::SetGlobalVolume(float volume) {
    globalVolume_ = Clamp01(volume);
    RefreshVolumes();
}

void Audio::SetMusicEnabled(bool enabled) {
    // Setting the same value again must not restart music that is playing.
    if (enabled == musicEnabled_) return;
    musicEnabled_ = enabled;
    if (!enabled) {
        backend_->StopMusic();
        music_.started = false;
    } else if (!music_.name.empty() && !music_.startAt) {
        // Music still waiting out its delay is left to OnAfterRoutines, as starting it here would
        // cut the delay short.
        StartMusicNow();
    }
}

// Volumes apply to what is already playing, as a mixer's would.
void Audio::RefreshVolumes() {
    for (auto& [name, volume] : playVolumes_) {
        // Entries stay in playVolumes_ after their effect has ended, hence the check.
        if (backend_->IsPlaying(name)) backend_->SetVolume(name, Heard(items_.at(name), volume));
    }
    if (music_.started) backend_->SetMusicVolume(Heard(items_.at(music_.name), music_.volume));
}

std::optional<double> Audio::SecondsUntilNeeded() const {
    if (!music_.startAt || music_.started) return std::nullopt;
    return *music_.startAt - AudioClockNow();
}

void Audio::OnAfterRoutines() {
    if (music_.startAt && AudioClockNow() >= *music_.startAt) StartMusicNow();
}

}  // namespace engine
