// The ways out of the editor: the save button through a rewarded video, the home button's
// question, and what each answer and advert result leaves on disk.
#include <filesystem>

#include "avatar/snap/snapshot_file.h"
#include "platform/render/renderer.h"
#include "tests/avatar_ui/editor/editor_fixture.h"

namespace editortest {
namespace {

enum class Step { Save, Home, AdFailed, AdSkipped, AdFinished };

struct SaveCase {
    const char* what;
    Step step;
    const char* question;  // the box the step shows; empty for none
    int answer;            // 1 OK, 0 Cancel, -1 none
    bool saved;
};

constexpr const char* kNoVideo = "Video is not available, please try again later";

const SaveCase kSaveCases[] = {
    {"cancel the save question: leave without saving", Step::Save, "Watch an ad to save?", 0,
     false},
    // The root makes the ads manager; without one OK shows nothing and keeps the editor.
    {"OK with no ads manager: nothing", Step::Save, "Watch an ad to save?", 1, false},
    // The failure box only closes: the editor stays and nothing is saved.
    {"the rewarded video failed", Step::AdFailed, kNoVideo, 1, false},
    {"the rewarded video was closed early", Step::AdSkipped, kNoVideo, 1, false},
    {"the rewarded video was watched", Step::AdFinished, "", -1, true},
    {"home, save changes: saved with no advert", Step::Home, "Do you want to save changes?", 1,
     true},
    {"home, discard", Step::Home, "Do you want to save changes?", 0, false},
};

class SaveFlowTest : public EditorFixture, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveFlowTest, EachAnswerSavesOrLeavesAsItSays) {
    const SaveCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenNew(1));
    MainMenu()->OnButtonClick(Menu::Hair);
    Item("item_hair_002")->EventOnClick();
    Frames(2);

    switch (c.step) {
        case Step::Save:
            Screen()->OnButtonSave();
            break;
        case Step::Home:
            Screen()->OnButtonHome();
            break;
        case Step::AdFailed:
            Screen()->HandleShowResult(TavoSDK::AdShowResult::Failed);
            break;
        case Step::AdSkipped:
            Screen()->HandleShowResult(TavoSDK::AdShowResult::Skipped);
            break;
        case Step::AdFinished:
            Screen()->HandleShowResult(TavoSDK::AdShowResult::Finished);
            break;
    }
    EXPECT_EQ(BoxText(), c.question);
    if (c.answer >= 0) Answer(c.answer == 1);
    EXPECT_FALSE(Tavokit::TavoMessageBox::IsShow());

    ASSERT_EQ(StoredAvatarCount(), c.saved ? 1 : 0);
    // The picture is written off the frame.
    engine::Renderer::Current()->WaitForFileWrites();
    const auto snapshot = avatarsnap::SnapshotPath(1);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(std::filesystem::exists(*snapshot), c.saved);
    if (!c.saved) return;
    AvatarObjectBase* stored = SaveAvatarData::Instance()->GetAvatarObject(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->hair.value_or("").rfind("hair_002,", 0), 0u) << stored->hair.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveFlowTest, ::testing::ValuesIn(kSaveCases));

}  // namespace
}  // namespace editortest
