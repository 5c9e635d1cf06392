// A saved avatar opened again in the booted game, the way the town's avatar window opens it:
// it shows what was stored, saving an edit overwrites its record and snapshot in place, and
// discarding an edit leaves both as they were.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app/actionable.h"
#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar/snap/snapshot_file.h"
#include "platform/render/renderer.h"
#include "platform/storage/pref_store.h"
#include "tests/game/root_flow_fixture.h"

namespace saved_avatar_flow_test {

using eParts = Defines::eParts;

struct SavedAvatarFlow : testsupport::RootFlow {
    // The screens lay out the same on every size, and a small one draws quickest.
    SavedAvatarFlow() : RootFlow(640, 360) {}

    // Taps a control as a player would, once nothing covers it any more (the fade, the
    // loading picture, a message box).
    bool Tap(const std::string& name, int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            const app::ActionableCheck check = app::CheckActionable(name);
            if (check.ok()) {
                input->Tap(check.point->x, check.point->y);
                Frames(3);
                return true;
            }
            app.Step();
        }
        ADD_FAILURE() << "could not tap " << name << ": " << app::CheckActionable(name).why;
        return false;
    }

    // Wears a hair item and leaves through home, saving or discarding.
    void Dress(const std::string& hair, const char* answer) {
        ASSERT_TRUE(SettleOn(SceneList::avatar));
        ASSERT_TRUE(Tap("menu_Hair"));
        Frames(10);
        ASSERT_TRUE(Tap("item_" + hair));
        Frames(10);
        ASSERT_TRUE(Tap("btn_home"));
        ASSERT_TRUE(Tap(answer));
        ASSERT_TRUE(SettleOn(SceneList::world));
        ASSERT_TRUE(Tap("ad_close", 300));  // the interstitial after the editor
        Frames(5);
    }

    std::string Stored() {
        engine::PrefStore* prefs = engine::PrefStore::Current();
        return prefs ? prefs->GetString("SaveAvatarData") : "";
    }
    std::string SnapshotBytes(std::int64_t aid) {
        // The picture is written off the frame.
        if (engine::Renderer* renderer = engine::Renderer::Current()) renderer->WaitForFileWrites();
        const auto path = avatarsnap::SnapshotPath(aid);
        std::ifstream in(path.value_or(std::filesystem::path()), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static std::string Hair(const std::string& stored) {
        const auto table = nlohmann::json::parse(stored, nullptr, false);
        if (table.is_discarded()) return "";
        return table["avatarObjects"]["1"].value("hair", "");
    }
};

TEST_F(SavedAvatarFlow, EditingASavedAvatarShowsItOverwritesItInPlaceOrLeavesItAlone) {
    ASSERT_TRUE(SettleOn(SceneList::world));
    main::GotoAvatarScene(2);
    Dress("hair_002", "btn_ok");
    const std::string first = Stored();
    ASSERT_EQ(Hair(first).rfind("hair_002,", 0), 0u) << first;
    const std::string firstSnapshot = SnapshotBytes(1);
    ASSERT_FALSE(firstSnapshot.empty());

    // Opened again it wears what was stored.
    main::WorldToAvatarScene(1);
    ASSERT_TRUE(SettleOn(SceneList::avatar));
    AvatarManager* session = AvatarManager::Instance();
    ASSERT_TRUE(session && session->GetAvatarObject());
    EXPECT_EQ(session->GetAvatarObject()->GetPivotParts(eParts::Hair)->SpriteName(), "hair_002");
    EXPECT_EQ(session->GetAvatarObject()->m_base.hair, Hair(first));
    EXPECT_EQ(AvatarManager::s_aid, 1);

    // Saved with another hair: the same aid, one record, a new picture.
    ASSERT_TRUE(Tap("menu_Hair"));
    Frames(10);
    ASSERT_TRUE(Tap("item_hair_004"));
    Frames(10);
    ASSERT_TRUE(Tap("btn_home"));
    ASSERT_TRUE(Tap("btn_ok"));
    ASSERT_TRUE(SettleOn(SceneList::world));
    ASSERT_TRUE(Tap("ad_close", 300));
    const std::string second = Stored();
    const auto table = nlohmann::json::parse(second);
    EXPECT_EQ(table["avatarObjects"].size(), 1u) << second;
    EXPECT_EQ(Hair(second).rfind("hair_004,", 0), 0u) << second;
    const std::string secondSnapshot = SnapshotBytes(1);
    EXPECT_FALSE(secondSnapshot.empty());
    EXPECT_NE(secondSnapshot, firstSnapshot);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "Avatars" / "avatar_2.png"));

    // Changed and discarded: store and picture stay exactly as they were.
    main::WorldToAvatarScene(1);
    Dress("hair_006", "btn_cancel");
    EXPECT_EQ(Stored(), second);
    EXPECT_EQ(SnapshotBytes(1), secondSnapshot);
}

}  // namespace saved_avatar_flow_test
