// The audio service on the silent backend: what plays, for how long, and at what volume.
#include "tests/platform/audio/audio_fixture.h"

namespace engine::test {
namespace {

TEST_F(AudioTest, LoadsTheConfiguredItems) {
    ASSERT_TRUE(loaded);
    // Names come back sorted, not in file order: the configuration lists fx_half first.
    EXPECT_EQ(audio->names(), (std::vector<std::string>{"bgm_a", "bgm_b", "fx_half", "fx_loop"}));
    EXPECT_TRUE(audio->IsContains("fx_half"));
    EXPECT_FALSE(audio->IsContains("btn_click"));
    EXPECT_EQ(audio->Find("bgm_a")->category, "BGM");
    // The fixture attaches the log before it loads, so an empty log means that a good
    // configuration gives no warnings.
    EXPECT_TRUE(log->lines().empty());
}

// Frames last 0.125 s, so the 0.5 s clip is still playing after three and over after the fourth. A
// clip that has reached exactly its length counts as ended.
TEST_F(AudioTest, EffectPlaysForItsClipLengthThenStops) {
    audio->Play("fx_half");
    EXPECT_TRUE(audio->IsPlaying("fx_half"));
    Frames(3);  // 0.375 s
    EXPECT_TRUE(audio->IsPlaying("fx_half"));
    Frames(1);  // 0.5 s
    EXPECT_FALSE(audio->IsPlaying("fx_half"));
}

// The first instance runs from 0 to 0.5 s and the second from 0.25 to 0.75 s. At the check five
// frames have passed, 0.625 s, so only the second can still be playing. Replaying therefore adds
// an instance and does not cut the earlier one short.
TEST_F(AudioTest, ReplayingExtendsAndStopEndsEveryInstance) {
    audio->Play("fx_half");
    Frames(2);
    audio->Play("fx_half");
    Frames(3);  // the first is over, the second is not
    EXPECT_TRUE(audio->IsPlaying("fx_half"));
    audio->Stop("fx_half");
    EXPECT_FALSE(audio->IsPlaying("fx_half"));
}

TEST_F(AudioTest, LoopingEffectPlaysUntilStopped) {
    audio->Play("fx_loop");
    // 40 frames are 5 s, twenty times the length of the clip.
    Frames(40);
    EXPECT_TRUE(audio->IsPlaying("fx_loop"));
    audio->Stop("fx_loop");
    EXPECT_FALSE(audio->IsPlaying("fx_loop"));
}

TEST_F(AudioTest, MusicLoopsAndANewMusicReplacesIt) {
    audio->PlayMusic("bgm_a");
    Frames(20);  // far past the clip's length
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_TRUE(audio->IsPlaying("bgm_a"));
    // No stop is needed first: starting another music ends the one before it.
    audio->PlayMusic("bgm_b");
    EXPECT_FALSE(audio->IsPlaying("bgm_a"));
    EXPECT_TRUE(audio->IsPlaying("bgm_b"));
    EXPECT_EQ(audio->currentMusic(), "bgm_b");
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_FALSE(audio->IsPlaying("bgm_b"));
    EXPECT_EQ(audio->currentMusic(), "");
}

// Music can also be ended through the call used for effects, and the service's idea of the current
// music must follow.
TEST_F(AudioTest, StoppingTheMusicItemByNameStopsTheMusic) {
    audio->PlayMusic("bgm_a");
    audio->Stop("bgm_a");
    EXPECT_FALSE(audio->IsMusicPlaying());
}

// The third argument is the delay: 0.25 s is two frames, so the music is silent after one and
// heard after the second. Meanwhile IsMusicPlaying already says yes, while IsPlaying by name waits
// for the sound itself.
TEST_F(AudioTest, DelayedMusicIsCurrentAtOnceAndHeardAfterTheDelay) {
    audio->PlayMusic("bgm_a", 1, 0.25f);
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "bgm_a");
    Frames(1);
    EXPECT_FALSE(audio->IsPlaying("bgm_a"));
    Frames(1);
    EXPECT_TRUE(audio->IsPlaying("bgm_a"));
}

TEST_F(AudioTest, SameMusicNotFromStartOnlyChangesItsVolume) {
    audio->PlayMusic("bgm_a", 1, 0.25f);
    // The last argument, false, asks not to begin again. The new volume is taken over, but the
    // zero delay does not shorten the wait already running.
    audio->PlayMusic("bgm_a", 0.5f, 0, false);
    EXPECT_FALSE(audio->IsPlaying("bgm_a")) << "still waiting out the first request's delay";
    Frames(2);
    EXPECT_FLOAT_EQ(Heard("bgm_a").value_or(-1), 0.5f);
    // With true the same music starts over and waits out its new delay, so it falls silent
    // although it was just being heard.
    audio->PlayMusic("bgm_a", 1, 0.25f, true);
    EXPECT_FALSE(audio->IsPlaying("bgm_a")) << "from the start: it begins again";
}

// The factors multiply: 0.5 x 0.5 x 0.5 is heard as 0.125. Values out of range are brought back to
// between 0 and 1, so a play volume of 2 is heard as 1 and a category volume of -1 as 0.
TEST_F(AudioTest, HeardVolumeIsPlayVolumeTimesCategoryTimesGlobal) {
    struct Case {
        float play, fx, global, heard;
    };
    const Case cases[] = {
        {1, 1, 1, 1}, {0.5f, 1, 1, 0.5f}, {1, 0.5f, 0.5f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.125f},
        {1, 0, 1, 0}, {1, 1, 0, 0},       {2, 1, 1, 1},           {1, -1, 1, 0},  // clamped
    };
    for (auto& c : cases) {
        audio->SetCategoryVolume("FX", c.fx);
        audio->SetGlobalVolume(c.global);
        audio->Play("fx_loop", c.play);
        // -1 stands for "not playing", which keeps a lost sound apart from one playing at volume
        // 0.
        EXPECT_FLOAT_EQ(Heard("fx_loop").value_or(-1), c.heard)
            << c.play << " x " << c.fx << " x " << c.global;
        // Ends the looping sound, so the next row is measured on a fresh instance and not on one
        // left at the old volume.
        audio->Stop("fx_loop");
    }
}

// Volume changes reach sounds that have already started, and each category only its own. At volume
// 0 a sound still counts as playing and keeps its time.
TEST_F(AudioTest, MutedCategoryKeepsTrackingAndVolumesReachWhatPlays) {
    audio->Play("fx_half");
    audio->PlayMusic("bgm_a");
    audio->SetCategoryVolume("FX", 0);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume("FX"), 0);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume("BGM"), 1);
    EXPECT_TRUE(audio->IsPlaying("fx_half"));
    EXPECT_FLOAT_EQ(Heard("fx_half").value_or(-1), 0);
    EXPECT_FLOAT_EQ(Heard("bgm_a").value_or(-1), 1);
    audio->SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard("bgm_a").value_or(-1), 0.5f);
    // No frame has run since Play, so these four are the clip's full 0.5 s.
    Frames(4);
    EXPECT_FALSE(audio->IsPlaying("fx_half")) << "a muted sound still ends on time";
    EXPECT_TRUE(audio->IsMusicPlaying());
}

// Switching music off stops the sound but keeps the request. Switching it on again starts the
// music asked for last, here bgm_b, and not the one that was playing when it went off.
TEST_F(AudioTest, MusicSwitchSilencesAndRestoresTheCurrentMusic) {
    audio->PlayMusic("bgm_a");
    audio->SetMusicEnabled(false);
    EXPECT_FALSE(audio->musicEnabled());
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_FALSE(audio->IsPlaying("bgm_a"));
    audio->PlayMusic("bgm_b");  // asked for while off: remembered, not heard
    EXPECT_FALSE(audio->IsPlaying("bgm_b"));
    audio->SetMusicEnabled(true);
    EXPECT_TRUE(audio->IsPlaying("bgm_b"));
    audio->Play("fx_half");
    audio->SetMusicEnabled(false);
    EXPECT_TRUE(audio->IsPlaying("fx_half")) << "the switch is for music only";
}

// Covers a looping effect, a one-shot and music, which would otherwise end in different ways or
// not at all.
TEST_F(AudioTest, StopAllEndsEffectsAndMusic) {
    audio->Play("fx_loop");
    audio->Play("fx_half");
    audio->PlayMusic("bgm_a");
    audio->StopAll();
    for (const char* name : {"fx_loop", "fx_half", "bgm_a"}) EXPECT_FALSE(audio->IsPlaying(name));
    EXPECT_FALSE(audio->IsMusicPlaying());
}

// Unknown names neither log anything nor disturb what is playing. PlayMusic in particular must
// look the name up before it stops the current music.
TEST_F(AudioTest, UnknownNamesAreIgnoredWithoutAWord) {
    audio->PlayMusic("bgm_a");
    audio->Play("nope");
    audio->Stop("nope");
    audio->PlayMusic("nope");
    EXPECT_FALSE(audio->IsPlaying("nope"));
    EXPECT_EQ(audio->currentMusic(), "bgm_a") << "an unknown music does not stop the current one";
    EXPECT_TRUE(audio->IsPlaying("bgm_a"));
    EXPECT_TRUE(log->lines().empty());
}

// Code without a pointer to the service reaches it through Current(), which must give the same
// object the fixture added to the app.
TEST_F(AudioTest, CurrentIsTheAppsService) {
    EXPECT_EQ(Audio::Current(), audio);
}

}  // namespace
}  // namespace engine::test
