// Loading: broken items and files are skipped with a warning, never fatal.
#include <filesystem>

#include "tests/platform/audio/audio_fixture.h"
#include "tests/platform/audio/log_mentions.h"

namespace engine::test {
namespace {

TEST_F(AudioTest, BrokenItemsAreSkippedAndTheRestLoad) {
    // The link's target is a valid WAV in another folder, so when "link" is skipped, it is for
    // where it leads and not for what it holds.
    AudioFolder outside;
    outside.Sound("secret", 0.5);
    folder.WriteText("audio/not_wav.wav", "hello");
    std::filesystem::create_symlink(outside.root() / "audio" / "secret.wav",
                                    folder.root() / "audio" / "link.wav");
    folder.WriteText("audio.json", R"({"items": [
        {"name": "fx_half", "path": "audio/fx_half", "category": "FX"},
        {"name": "missing", "path": "audio/missing", "category": "FX"},
        {"name": "not_wav", "path": "audio/not_wav", "category": "FX"},
        {"name": "escapes", "path": "../x", "category": "FX"},
        {"name": "link", "path": "audio/link", "category": "FX"}]})");
    // Drops earlier lines, so the names looked for below can only come from this load.
    log->Clear();
    // Four of the five items fail, yet the load as a whole still counts as a success.
    ASSERT_TRUE(audio->Load(folder.config()));
    EXPECT_EQ(audio->names(), std::vector<std::string>{"fx_half"});
    for (const char* skipped : {"missing", "not_wav", "escapes", "link"}) {
        EXPECT_TRUE(LogMentions(*log, skipped)) << skipped;
        // Playing a skipped item must be as quiet as playing an unknown one.
        audio->Play(skipped);
        EXPECT_FALSE(audio->IsPlaying(skipped));
    }
}

TEST_F(AudioTest, ReloadingReplacesItemsAndStopsWhatPlayed) {
    // A looping sound would not end by itself, so only the reload can have stopped it.
    audio->Play("fx_loop");
    folder.Sound("other", 0.5);
    folder.WriteText("audio.json", R"({"items": [{"name": "other", "path": "audio/other"}]})");
    ASSERT_TRUE(audio->Load(folder.config()));
    EXPECT_FALSE(audio->IsContains("fx_loop"));
    // Asks the backend directly: the service no longer has the item, so its own answer could not
    // show whether the sound really stopped.
    EXPECT_FALSE(audio->backend().IsPlaying("fx_loop"));
    EXPECT_EQ(audio->Find("other")->category, "FX");
}

// The two failures differ in their result. A file that cannot be read returns false, while one
// that is read but holds bad JSON returns true with no items. Both leave a message in the log.
TEST_F(AudioTest, UnreadableConfigurationLoadsNothingAndSaysSo) {
    log->Clear();
    EXPECT_FALSE(audio->Load(folder.root() / "nothing.json"));
    // The fixture had already loaded four items, so an empty list shows that a failed load drops
    // the old ones too.
    EXPECT_TRUE(audio->names().empty());
    EXPECT_TRUE(LogMentions(*log, "nothing.json"));

    folder.WriteText("audio.json", "{");
    EXPECT_TRUE(audio->Load(folder.config()));
    EXPECT_TRUE(audio->names().empty());
    EXPECT_TRUE(LogMentions(*log, "not valid JSON"));
}

}  // namespace
}  // namespace engine::test
