// Loading a town into the scene: what a damaged table, an unknown sticker, a missing avatar
// snapshot or a deleted avatar does to the town (only that object is lost), and switching
// towns.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "town_fixture.h"
#include "world/store/save_world_data.h"

namespace town_loading_test {

using towntest::TownScene;
using Names = std::vector<std::string>;

// The tests write a town's saved table as JSON text into the in-memory store, load it through the
// fixture, and compare the town root's children, the stored records and the log with what should
// survive. The damaged tables share one test body, with DamageCase carrying both the text and the
// expected outcome. A test's own table must be in the store before Load(), because loading reads
// it.
class TownLoading : public TownScene {};

struct DamageCase {
    const char* what;
    const char* stored;
    // Expected names in drawing order. A readable record that gives no object leaves a gap: with
    // the unknown sticker as record 1, 0000 and 0002 remain.
    Names children;
    // Per child: whether a finger can pick it.
    std::vector<bool> pickable;
    bool keptAside;
    // Part of a log line that must occur at least once; it is looked for only when the text has
    // characters.
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in DamageCase's namespace.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

class DamagedTown : public TownScene, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedTown, OnlyTheBadObjectIsLost) {
    const DamageCase& c = GetParam();
    AddAvatar(7, false);  // saved, but its snapshot is gone
    AddAvatar(8, true);
    store->SetString(towntest::kTown, c.stored);

    ASSERT_TRUE(Load());
    EXPECT_EQ(Children(), c.children);
    for (size_t i = 0; i < c.children.size() && i < c.pickable.size(); ++i) {
        WorldObject* o = Child(c.children[i]);
        ASSERT_TRUE(o) << c.children[i];
        EXPECT_EQ(o->UsingCollision(), c.pickable[i]) << c.children[i];
    }
    EXPECT_EQ(store->HasKey(std::string(towntest::kTown) + ".corrupt"), c.keptAside);
    if (*c.logged) {
        EXPECT_GE(Logged(c.logged), 1) << c.logged;
    }
    // The good ones can still be picked where they stand.
    if (!c.children.empty() && c.pickable.front()) {
        // Record 0 stands at x -100 and is 40 units wide, so it covers -120 to -80. The tap brings
        // it to the front under a new id, hence the lookup as last child instead of by its old
        // name.
        Tap({-100, 0});
        EXPECT_EQ(manager->CurControlObject(), Child(Children().back()));
    }
}

// An unreadable record leaves no gap, unlike an unknown sticker: record 2 comes back as 0001, and
// the damaged text is kept aside. A missing snapshot keeps its object, though it cannot be picked.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedTown,
    ::testing::Values(
        DamageCase{"an unknown sticker",
                   R"({"worldObjects": {"0": {"spr_name": "card", "x": -100},
                                        "1": {"spr_name": "no_such_sticker"},
                                        "2": {"spr_name": "card", "x": 100}}})",
                   {"0000", "0002"},
                   {true, true},
                   false,
                   "Failed LoadSprite - no_such_sticker"},
        DamageCase{"a record that cannot be read",
                   R"({"worldObjects": {"0": {"spr_name": "card", "x": -100},
                                        "1": {"spr_name": 5},
                                        "2": {"spr_name": "card", "x": 100}}})",
                   {"0000", "0001"},
                   {true, true},
                   true,
                   "left out record"},
        DamageCase{"a missing avatar snapshot",
                   R"({"worldObjects": {"0": {"spr_name": "card", "x": -100},
                                        "1": {"aid": 7, "x": 300},
                                        "2": {"aid": 8, "x": 100}}})",
                   {"0000", "0001", "0002"},
                   {true, false, true},
                   false,
                   "Failed LoadSprite - 7"},
        DamageCase{"a deleted avatar",
                   R"({"worldObjects": {"0": {"spr_name": "card", "x": -100},
                                        "1": {"aid": 99},
                                        "2": {"spr_name": "card", "x": 100}}})",
                   {"0000", "0002"},
                   {true, true},
                   false,
                   ""},
        DamageCase{"a text that is no table", "{\"worldObjects\": {\"0\": ", {}, {}, true, ""}));

TEST_F(TownLoading, AnotherTownReplacesEveryObjectAndTheSelection) {
    ASSERT_TRUE(Load());
    Place("card", {0, 0});
    ASSERT_TRUE(manager->CurControlObject());
    ASSERT_TRUE(Load(towntest::kOtherTown));
    EXPECT_TRUE(Children().empty());
    EXPECT_FALSE(manager->CurControlObject());
    ASSERT_TRUE(manager->DoSpawnSticker("card"));
    // Ids count per town: the new town was empty, so its first object gets 1, not 2.
    EXPECT_EQ(StoredIds(towntest::kOtherTown), Names{"1"});
    EXPECT_EQ(StoredIds(towntest::kTown), Names{"1"}) << "the first town keeps its own";
    ASSERT_TRUE(wallpaper->GetComponent<ui::Image>()->sprite);
    EXPECT_EQ(wallpaper->GetComponent<ui::Image>()->sprite->name(), "bg_night");
}

TEST_F(TownLoading, NoSetLoadsNothing) {
    ASSERT_TRUE(Load());
    Place("card", {0, 0});
    EXPECT_FALSE(manager->ReLoadWorld(nullptr));
    EXPECT_EQ(Children(), Names{"0001"});
}

TEST_F(TownLoading, AStoredWallpaperTheTownLacksIsLoggedAndTheTownStillLoads) {
    store->SetString(
        towntest::kTown,
        R"({"worldObjects": {"0": {"spr_name": "card"}}, "wallpaper_back": "bg_gone"})");
    ASSERT_TRUE(Load());
    // The fragment follows the log message letter for letter, so both spellings must change
    // together.
    EXPECT_EQ(Logged("Faild LoadWallPaperBack"), 1);
    EXPECT_EQ(Children(), Names{"0000"});
}

}  // namespace town_loading_test
