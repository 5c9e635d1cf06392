// The game reaches the store and the folders through the current App.
#include <gtest/gtest.h>

#include "platform/storage/folders.h"
#include "platform/storage/memory_pref_store.h"

using namespace engine;

namespace {

// Follows PrefStore::Current and Folders::Current through the lifetimes of two nested Apps; the
// order of the blocks matters, since each check depends on which Apps are alive at that point.
TEST(StorageCurrent, FollowsTheCurrentApp) {
    EXPECT_EQ(PrefStore::Current(), nullptr);
    EXPECT_EQ(Folders::Current(), nullptr);
    {
        App app;
        EXPECT_EQ(PrefStore::Current(), nullptr) << "an App without a store has none";
        EXPECT_EQ(Folders::Current(), nullptr);
        auto& store = app.Add<PrefStore>(std::make_unique<MemoryPrefStore>());
        auto& folders = app.Add<Folders>(std::make_unique<Folders>(std::filesystem::path("/d")));
        EXPECT_EQ(PrefStore::Current(), &store);
        EXPECT_EQ(Folders::Current(), &folders);
        PrefStore::Current()->SetString("seen", "yes");
        EXPECT_EQ(store.GetString("seen"), "yes");
        {
            // Has no store of its own, and the lookup yields null without falling back to the
            // outer App.
            App inner;
            EXPECT_EQ(PrefStore::Current(), nullptr) << "a newer App hides the outer one's store";
        }
        EXPECT_EQ(PrefStore::Current(), &store);
    }
    EXPECT_EQ(PrefStore::Current(), nullptr);
}

}  // namespace
