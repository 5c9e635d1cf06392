#pragma once
// An app on 1/8 s frames with the audio service on the silent backend, loaded from a folder
// of short sounds: fx_half (0.5 s), fx_loop (looping), bgm_a and bgm_b (music, 0.25 s).
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clock.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/app.h"
#include "tests/platform/audio/audio_files.h"

namespace engine::test {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : app(AppOptions{true, 0.125}) {
        log = std::make_shared<CaptureSink>();
        app.log().AddSink(log, true);
        folder.Sound("fx_half", 0.5);
        folder.Sound("fx_loop", 0.25);
        folder.Sound("bgm_a", 0.25);
        folder.Sound("bgm_b", 0.25);
        folder.WriteText("audio.json", R"({"items": [
            {"name": "fx_half", "path": "audio/fx_half", "category": "FX", "loop": false},
            {"name": "fx_loop", "path": "audio/fx_loop", "category": "FX", "loop": true},
            {"name": "bgm_a", "path": "audio/bgm_a", "category": "BGM", "loop": true},
            {"name": "bgm_b", "path": "audio/bgm_b", "category": "BGM", "loop": true}]})");
        audio = &app.Add<Audio>(
            std::make_unique<Audio>(std::make_unique<SilentAudioBackend>(AudioClockNow)));
        loaded = audio->Load(folder.config());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    std::optional<float> Heard(const std::string& name) {
        return audio->backend().PlayingVolume(name);
    }

    AudioFolder folder;
    App app;
    std::shared_ptr<CaptureSink> log;
    Audio* audio = nullptr;
    bool loaded = false;
};

}  // namespace engine::test
