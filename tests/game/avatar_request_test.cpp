// The root's two ways into the avatar editor: the request they leave for the editing session,
// the scene change, and the way the session leaves for the world again.
#include <gtest/gtest.h>

#include "avatar/data/save_avatar_data.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar/edit/avatar_session_links.h"
#include "platform/core/app.h"
#include "platform/storage/memory_pref_store.h"
#include "tests/game/root_flow_fixture.h"

namespace {

using testsupport::RootFlow;

// A request left over from an earlier visit, so that what is kept shows.
void LeaveEarlierRequest() {
    // These are statics shared by the whole process. The set and the id differ from those the
    // tests ask for, so a field that was overwritten can be told from one that was kept.
    AvatarManager::s_res_name = "res_avatar_001";
    AvatarManager::s_type = 1;
    AvatarManager::s_aid = 6;
}

// Statics outlive a test, so the fixtures call this both when they are built and when they are
// destroyed, to keep requests and saved avatars from reaching the next test.
void ForgetRequest() {
    AvatarManager::s_res_name.clear();
    AvatarManager::s_type = 0;
    AvatarManager::s_aid = 0;
    SaveAvatarData::ResetInstance();
}

struct AvatarRequestWithoutController : ::testing::Test {
    AvatarRequestWithoutController() {
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
        ForgetRequest();
        LeaveEarlierRequest();
    }
    // The body runs before the members are destroyed, so the app and its store still exist during
    // the reset.
    ~AvatarRequestWithoutController() override { ForgetRequest(); }
    engine::App app;
};

// The type is replaced and the set cleared, while the id stays 6: a new avatar's request does not
// touch it.
TEST_F(AvatarRequestWithoutController, ANewAvatarRequestIsLeftEvenWithNoSceneToChange) {
    main::GotoAvatarScene(3);

    EXPECT_EQ(AvatarManager::s_type, 3);
    EXPECT_EQ(AvatarManager::s_res_name, "");
    EXPECT_EQ(AvatarManager::s_aid, 6);
    EXPECT_EQ(app.scenes().sceneCount(), 0);
}

TEST_F(AvatarRequestWithoutController, AnAvatarThatIsNotSavedOrHasNoSetChangesNothing) {
    AvatarObjectBase noSet;
    noSet.resources = "";
    SaveAvatarData::Instance()->avatarObjects[2] = noSet;
    SaveAvatarData::Instance()->avatarObjects[3] = AvatarObjectBase();  // resources missing

    // Id 1 has no record, 2 has an empty set name and 3 is a record left as constructed.
    for (std::int64_t aid : {1, 2, 3}) {
        main::WorldToAvatarScene(aid);
        EXPECT_EQ(AvatarManager::s_res_name, "res_avatar_001") << aid;
        EXPECT_EQ(AvatarManager::s_type, 1) << aid;
        EXPECT_EQ(AvatarManager::s_aid, 6) << aid;
    }
}

// RootFlow's constructor has already booted the game when this one runs, so the earlier request is
// put in place after boot.
struct AvatarRequest : RootFlow {
    AvatarRequest() {
        ForgetRequest();
        LeaveEarlierRequest();
    }
    ~AvatarRequest() override { ForgetRequest(); }
};

TEST_F(AvatarRequest, ANewAvatarOfATypeOpensTheEditor) {
    ASSERT_TRUE(SettleOn(SceneList::world));

    main::GotoAvatarScene(2);

    EXPECT_TRUE(SettleOn(SceneList::avatar));
    EXPECT_EQ(AvatarManager::s_type, 2);
    EXPECT_EQ(AvatarManager::s_res_name, "");
}

TEST_F(AvatarRequest, ASavedAvatarOpensTheEditorWithItsSetAndId) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    AvatarObjectBase record;
    record.resources = "res_avatar_003";
    SaveAvatarData::Instance()->avatarObjects[4] = record;

    main::WorldToAvatarScene(4);

    EXPECT_TRUE(SettleOn(SceneList::avatar));
    EXPECT_EQ(AvatarManager::s_res_name, "res_avatar_003");
    EXPECT_EQ(AvatarManager::s_aid, 4);
    // WorldToAvatarScene writes only the set and the id, so the type is still the one from the
    // earlier request.
    EXPECT_EQ(AvatarManager::s_type, 1);  // kept
}

TEST_F(AvatarRequest, AnUnsavedAvatarStaysInTheWorld) {
    ASSERT_TRUE(SettleOn(SceneList::world));

    main::WorldToAvatarScene(9);
    // A scene change starts over the following frames, so a few must pass before its absence means
    // anything.
    Frames(5);

    EXPECT_EQ(Root()->CurScene(), SceneList::world);
    EXPECT_FALSE(Root()->IsChangeScene);
}

TEST_F(AvatarRequest, TheSessionLeavesTheEditorForTheWorldThroughTheRoot) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    main::GotoAvatarScene(1);
    ASSERT_TRUE(SettleOn(SceneList::avatar));

    // Fetched once the editor has settled; the test leaves through this interface and does not
    // call the root itself.
    IAvatarSessionExit* exit = app.Get<IAvatarSessionExit>();
    ASSERT_NE(exit, nullptr);
    exit->GotoWorld();

    EXPECT_TRUE(SettleOn(SceneList::world));
}

}  // namespace
