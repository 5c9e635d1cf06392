// The avatar window's hints: make an avatar while there is none, place the first one once per
// device.
#include "tests/world/avatar_window/avatar_window_fixture.h"

namespace avatarwindowtest {
namespace {

using Hints = AvatarWindow;

TEST_F(Hints, TheAddHintWhileThereIsNoAvatarThePlacingHintOncePerDevice) {
    struct Step {
        const char* what;
        int avatars;    // saved before the step
        bool newScene;  // the world scene is entered again (the window rebuilt)
        bool addShown, spawnShown;
        bool keyStored;
    };
    const Step steps[] = {
        {"no avatar yet", 0, true, true, false, false},
        {"first avatar saved, back in the town", 1, true, false, true, true},
        {"the next visit with the key stored", 1, true, false, false, true},
        {"a second avatar", 2, true, false, false, true},
        {"back to one", 1, true, false, false, true},
        {"none again", 0, true, true, false, true},
    };
    std::int64_t next = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        while (SaveAvatarData::Instance()->CountAvatar() < s.avatars) AddAvatar(next++, 1);
        while (SaveAvatarData::Instance()->CountAvatar() > s.avatars) {
            SaveAvatarData::Instance()->DestroyAvatarObject(
                SaveAvatarData::Instance()->avatarObjects.begin()->first);
        }
        if (s.newScene) OpenWindow();
        EXPECT_EQ(Shown(window.window->m_avatar_window_guide_add), s.addShown);
        EXPECT_EQ(Shown(window.window->m_avatar_window_guide_spawn), s.spawnShown);
        EXPECT_EQ(store.HasKey(UIWorldAvatarWindow::kUsingGuideSpawnKey), s.keyStored);
    }
}

TEST_F(Hints, AShowingHintStaysWhenTheWindowIsShownAgainWithTheSameCount) {
    AddAvatar(1, 1);
    OpenWindow();
    ASSERT_TRUE(Shown(window.window->m_avatar_window_guide_spawn));
    // Hidden and shown again within the scene: the key is now stored, but the count is the
    // same, so the hint stays as it was.
    window.root->SetActive(false);
    Frames();
    window.root->SetActive(true);
    Frames();
    EXPECT_FALSE(window.window->UsingGuideSpawn);
    EXPECT_TRUE(Shown(window.window->m_avatar_window_guide_spawn));
    // A count that changes while shown applies the rule again.
    AddAvatar(2, 2);
    Frames();
    EXPECT_FALSE(Shown(window.window->m_avatar_window_guide_spawn));
    SaveAvatarData::Instance()->DestroyAvatarObject(2);
    Frames();
    EXPECT_FALSE(Shown(window.window->m_avatar_window_guide_spawn));
    EXPECT_FALSE(Shown(window.window->m_avatar_window_guide_add));
}

}  // namespace
}  // namespace avatarwindowtest
