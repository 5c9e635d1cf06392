// Which backend plays, and SDL_mixer itself on SDL's dummy audio driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_backend_choice.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/app.h"
#include "tests/platform/audio/audio_files.h"
#include "tests/platform/audio/log_mentions.h"

namespace engine::test {
namespace {

// The opener callback is the second argument, and with headless set it must stay uncalled. A
// dynamic_cast of a null pointer gives null, so the last check also proves that a backend was
// returned.
TEST(AudioBackendChoice, HeadlessIsSilentWithoutTryingTheDevice) {
    App app;
    bool tried = false;
    auto backend = ChooseAudioBackend(true, [&](std::string*) {
        tried = true;
        return std::unique_ptr<AudioBackend>();
    });
    EXPECT_FALSE(tried);
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
}

TEST(AudioBackendChoice, NoDeviceFallsBackToSilentWithALogLine) {
    App app;
    auto log = std::make_shared<CaptureSink>();
    // The sink goes in before the choice is made, because it can only show lines logged after it
    // was added.
    app.log().AddSink(log, true);
    // This opener reports failure in two ways at once: a null result, which leads to the fallback,
    // and the text in why, which has to reach the log.
    auto backend = ChooseAudioBackend(false, [](std::string* why) {
        *why = "no such device";
        return std::unique_ptr<AudioBackend>();
    });
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(LogMentions(*log, "no such device"));
}

TEST(AudioBackendChoice, AnOpenDeviceIsUsed) {
    App app;
    AudioBackend* made = nullptr;
    auto backend = ChooseAudioBackend(false, [&](std::string*) {
        // The opened device here has the same type as the fallback, so a type check could not tell
        // them apart. The test compares addresses instead.
        auto b = std::make_unique<SilentAudioBackend>([] { return 0.0; });
        // The address is taken before the move below, which leaves b empty.
        made = b.get();
        return std::unique_ptr<AudioBackend>(std::move(b));
    });
    EXPECT_EQ(backend.get(), made);
}

// SDL's dummy driver: a device that opens and consumes sound silently, on any machine.
TEST(SdlMixerBackend, PlaysStopsAndReportsOnTheDummyDevice) {
    // SDL reads this hint when its audio starts, so it must be set before Open. Override priority
    // makes it win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    AudioFolder folder;
    // Thirty seconds is far longer than the test runs, so a clip that is no longer playing was
    // stopped and did not just reach its end.
    folder.Sound("long", 30);
    std::string why;
    auto mixer = SdlMixerBackend::Open(&why);
    if (!mixer) GTEST_SKIP() << "no audio device here: " << why;
    ASSERT_TRUE(mixer->LoadClip("long", folder.root() / "audio" / "long.wav", &why)) << why;
    EXPECT_FALSE(mixer->LoadClip("bad", folder.root() / "none.wav", &why));

    mixer->Play("long", 0.5f, false);
    EXPECT_TRUE(mixer->IsPlaying("long"));
    // If nothing plays, value_or gives -1, which fails the comparison. The tolerance leaves room
    // for SDL_mixer's whole-number volumes from 0 to 128, where one step is about 0.008.
    EXPECT_NEAR(mixer->PlayingVolume("long").value_or(-1), 0.5f, 0.01f);
    mixer->SetVolume("long", 0.25f);
    EXPECT_NEAR(mixer->PlayingVolume("long").value_or(-1), 0.25f, 0.01f);
    mixer->Stop("long");
    EXPECT_FALSE(mixer->IsPlaying("long"));

    mixer->PlayMusic("long", 1);
    EXPECT_TRUE(mixer->IsMusicPlaying());
    // StopAll has to reach the music too, not only the effects that Stop handles by name.
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsMusicPlaying());
    mixer->Play("unknown", 1, false);
    EXPECT_FALSE(mixer->IsPlaying("unknown"));
}

// Effects decode on the backend's worker, music is only opened to stream, and a clip played
// before its turn (or a music clip played as an effect) is decoded there and then.
TEST(SdlMixerBackend, EffectsDecodeOnItsWorkerAndMusicStreams) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    App app;
    AudioFolder folder;
    folder.Sound("fx_a", 0.5);
    folder.Sound("fx_b", 0.5);
    folder.Sound("bgm", 20);
    folder.WriteText("audio.json", R"({"items": [
        {"name": "fx_a", "path": "audio/fx_a", "category": "FX"},
        {"name": "fx_b", "path": "audio/fx_b", "category": "FX"},
        {"name": "bgm", "path": "audio/bgm", "category": "BGM", "loop": true}]})");
    std::string why;
    auto opened = SdlMixerBackend::Open(&why);
    if (!opened) GTEST_SKIP() << "no audio device here: " << why;
    // Audio takes ownership on the next line, so this pointer is kept for the checks that only the
    // backend can answer. It is valid as long as audio lives.
    SdlMixerBackend* mixer = opened.get();
    Audio audio(std::move(opened));
    ASSERT_TRUE(audio.Load(folder.config()));
    audio.Play("fx_a");  // maybe before the worker got to it
    EXPECT_TRUE(audio.IsPlaying("fx_a"));
    // Without this wait the checks on fx_a and fx_b would race the worker thread.
    mixer->WaitForDecodes();
    EXPECT_TRUE(mixer->IsDecoded("fx_a"));
    EXPECT_TRUE(mixer->IsDecoded("fx_b"));
    EXPECT_FALSE(mixer->IsDecoded("bgm")) << "music is streamed, not decoded";

    audio.PlayMusic("bgm");
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(mixer->IsMusicPlaying());
    EXPECT_FALSE(mixer->IsDecoded("bgm"));
    // No wait follows this call, so the decode must be complete by the time Play returns.
    audio.Play("bgm");
    EXPECT_TRUE(mixer->IsDecoded("bgm"));
    EXPECT_TRUE(mixer->IsPlaying("bgm"));

    // Loading again replaces every clip, with none lost or left decoding.
    ASSERT_TRUE(audio.Load(folder.config()));
    // Played straight after the reload, without WaitForDecodes, so it must sound whether or not
    // the worker has reached it.
    audio.Play("fx_b");
    EXPECT_TRUE(audio.IsPlaying("fx_b"));
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace engine::test
