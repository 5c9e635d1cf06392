// Ids of placed objects: the next id, renumbering at load, bringing to front, the limit, and
// removing objects and deleted avatars.
#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "world_store_fixture.h"

namespace worldtest {
namespace {

using TownIds = WorldStore;

// Puts one plain "bus" record under each id straight into the map, without making any scene
// object. Cases that call this in a loop count on LoadFile handing back a table without the
// previous case's unsaved records.
SaveWorldData* WithIds(std::initializer_list<std::int64_t> ids) {
    SaveWorldData* t = SaveWorldData::LoadFile("res_world_009");
    for (std::int64_t wid : ids) t->worldObjects[wid] = WorldObjectBase("bus", 0, 0, 1, 0, 0);
    return t;
}

TEST_F(TownIds, TheNextIdIsAboveEveryIdAndNeverBelowOne) {
    struct Case {
        std::initializer_list<std::int64_t> ids;
        std::int64_t next;
    };
    // The result is the highest id plus one, but at least 1. Gaps are not filled: {3, 9, 12} gives
    // 13, not 4. A lone -5 would give -4, so it is raised to 1.
    const Case cases[] = {{{}, 1},          {{0}, 1},  {{0, 1, 2}, 3},
                          {{3, 9, 12}, 13}, {{-5}, 1}, {{-5, 4}, 5}};
    for (const Case& c : cases) {
        SaveWorldData* t = WithIds(c.ids);
        EXPECT_EQ(t->GetLastWid(), c.next);
    }
}

TEST_F(TownIds, ANewObjectGetsIdOneAndIsZeroAfterReloading) {
    SaveWorldData* t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    const std::int64_t wid = t->GetLastWid();
    EXPECT_EQ(wid, 1);
    WorldObject* o = manager->Make(wid, 0, 0, 1, 0, 0);
    t->AddWorldObject(wid, "bench", o);
    t->SaveFile();
    // Forgets the requests made so far, so the check below sees only what the reload asks for.
    manager->requests.clear();
    t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    // An empty town hands out 1 first, but loading numbers from 0 in id order, so the lone record
    // 1 comes back as 0 and its object is named "0000".
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(manager->requests, (std::vector<std::string>{"sticker 0000 bench"}));
    EXPECT_EQ(RootChildren(), (std::vector<std::string>{"0000"}));
}

TEST_F(TownIds, ReloadingDropsDeletedAvatarsKeepsTheGapAndSavesAtOnce) {
    // Only avatar 5 exists, so the stored record 9, which names avatar 7, counts as deleted.
    AddAvatar(5);
    store.SetString("res_world_002", R"({"worldObjects":{
        "3":{"spr_name":"bus"}, "9":{"aid":7}, "12":{"aid":5,"x":4}}})");
    SaveWorldData* t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    // Records 3, 9 and 12 take the numbers 0, 1 and 2 before the deleted avatar is left out.
    // Number 1 goes unused and record 12 becomes 2.
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(manager->requests, (std::vector<std::string>{"sticker 0000 bus", "avatar 0002 5"}));
    EXPECT_EQ(RootChildren(), (std::vector<std::string>{"0000", "0002"}));
    EXPECT_EQ(t->CountWorldObject(), 2);
    // The dropped record made the load write the table itself: no SaveFile is called here, yet the
    // stored text has the new id 2.
    EXPECT_NE(Stored("res_world_002").find(R"("2":{"aid":5,"spr_name":"","x":4.0)"),
              std::string::npos);
    EXPECT_EQ(Stored("res_world_002").find(R"("aid":7)"), std::string::npos);
}

TEST_F(TownIds, ReloadingWithNothingDroppedRenumbersWithoutSaving) {
    store.SetString("res_world_002",
                    R"({"worldObjects":{"3":{"spr_name":"bus"},"8":{"spr_name":"bench"}}})");
    SaveWorldData* t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(t->CountWorldObject(), 2);
    // The old id 8 is still in the store while the table in memory has 0 and 1. The new numbers
    // reach the store only with a later save.
    EXPECT_NE(Stored("res_world_002").find(R"("8":)"), std::string::npos);
}

TEST_F(TownIds, AStickerTheTownLacksGetsNoObjectButKeepsItsRecord) {
    store.SetString("res_world_002", R"({"worldObjects":{
        "0":{"spr_name":"bus"}, "1":{"spr_name":"spaceship"}, "2":{}, "3":{"spr_name":"bench"}}})");
    SaveWorldData* t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    // Record 1 names a sticker the town does not have and record 2 names nothing at all, so
    // neither leads to a request. The others keep the numbers of their records, hence 0003 rather
    // than 0001.
    EXPECT_EQ(manager->requests,
              (std::vector<std::string>{"sticker 0000 bus", "sticker 0003 bench"}));
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_TRUE(log->Contains("Failed LoadSprite - spaceship"));
    // Nothing dropped, so nothing rewritten: the stored entry still names the sticker.
    EXPECT_NE(Stored("res_world_002").find("spaceship"), std::string::npos);
}

TEST_F(TownIds, BringingToFrontGivesTheTopIdAndRenames) {
    struct Case {
        const char* what;
        const char* picked;
        const char* becomes;
        std::vector<std::int64_t> ids;
    };
    // With records 0, 1 and 2 the next id is 3, so picking 0 moves its record to 3 and renames the
    // object to match. Picking 2 changes nothing because it is already the highest. Name and key
    // must change together, since the object's name is how its record is found.
    const Case cases[] = {
        {"the top one keeps its id", "0002", "0002", {0, 1, 2}},
        {"the lowest goes on top", "0000", "0003", {1, 2, 3}},
        {"a name that is no id changes nothing", "bus", "bus", {0, 1, 2}},
        {"an id without record changes nothing", "0042", "0042", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveWorldData* t = WithIds({0, 1, 2});
        WorldObject* o = FakeWorldManager::MakeWorldObject(manager->root, c.picked, {});
        // Taken as a copy, because sorting can erase key 0 and a reference into the map would then
        // dangle.
        const WorldObjectBase before =
            t->worldObjects.count(0) ? t->worldObjects.at(0) : WorldObjectBase();
        t->SetSorting(o);
        EXPECT_EQ(o->sceneObject()->name(), c.becomes);
        EXPECT_EQ(Ids(*t), c.ids);
        EXPECT_EQ(t->worldObjects.rbegin()->second.spr_name, before.spr_name);
        engine::Destroy(o->sceneObject());
    }
}

TEST_F(TownIds, SetTransformCopiesWhereTheObjectStands) {
    SaveWorldData* t = WithIds({});
    WorldObject* o =
        FakeWorldManager::MakeWorldObject(manager->root, "0001", {12, -30, 0}, 0.5f, 180, 45);
    t->AddWorldObject(1, "bus", o);
    o->transform()->SetLocalPosition({40, 50, 0});
    o->transform()->SetLocalScale({2, 2, 1});
    o->transform()->SetLocalEulerAngles({0, 0, 300});
    // The turn is set in two places, on the object's own transform and on m_rtAnmation. The record
    // must go from rz 45 and ry 180 to rz 300 and ry 0.
    o->m_rtAnmation->SetLocalEulerAngles({0, 0, 0});
    t->SetTransform(o);
    const WorldObjectBase& r = t->worldObjects.at(1);
    EXPECT_EQ(r.spr_name, "bus");
    EXPECT_FLOAT_EQ(r.x, 40);
    EXPECT_FLOAT_EQ(r.y, 50);
    EXPECT_FLOAT_EQ(r.scale, 2);
    EXPECT_NEAR(r.rz, 300, 1e-3);
    EXPECT_NEAR(r.ry, 0, 1e-3);
}

TEST_F(TownIds, AddedRecordsCaptureTheObjectAndTheirKind) {
    SaveWorldData* t = WithIds({});
    WorldObject* o =
        FakeWorldManager::MakeWorldObject(manager->root, "0001", {12, -30, 0}, 0.5f, 180, 45);
    t->AddWorldObject(1, "bus", o);
    // The explicit int64_t picks the overload for avatars, which fills aid and leaves spr_name
    // empty. The text overload above does the reverse.
    t->AddWorldObject(2, std::int64_t{8}, o);
    const WorldObjectBase& sticker = t->worldObjects.at(1);
    EXPECT_EQ(sticker.aid, 0);
    EXPECT_FLOAT_EQ(sticker.x, 12);
    EXPECT_FLOAT_EQ(sticker.y, -30);
    EXPECT_FLOAT_EQ(sticker.scale, 0.5f);
    EXPECT_NEAR(sticker.ry, 180, 1e-3);
    EXPECT_NEAR(sticker.rz, 45, 1e-3);
    EXPECT_EQ(t->worldObjects.at(2).aid, 8);
    EXPECT_EQ(t->worldObjects.at(2).spr_name, "");
}

TEST_F(TownIds, TheLimitCountsSavedRecords) {
    SaveWorldData* t = WithIds({});
    // A record may be added without an object. Ids 0 to 99 make exactly 100 records, which is
    // enough to reach the limit.
    for (std::int64_t wid = 0; wid < 100; ++wid) t->AddWorldObject(wid, "bus", nullptr);
    EXPECT_FALSE(t->IsMaxWorldObject());  // not counted until saved
    t->SaveFile();
    EXPECT_TRUE(t->IsMaxWorldObject());
    // The object serves only to carry the name "0042", from which the id to remove is parsed. The
    // 99 records left count as below the limit once the next save has recounted them.
    WorldObject* o = FakeWorldManager::MakeWorldObject(manager->root, "0042", {});
    EXPECT_TRUE(t->DestroyWorldObject(o->transform()));
    t->SaveFile();
    EXPECT_FALSE(t->IsMaxWorldObject());
}

TEST_F(TownIds, RecyclingRemovesOnlyARecordedObject) {
    struct Case {
        const char* name;
        bool removed;
        const char* logged;
    };
    // "0042" is a valid id without a record, while "bus" does not parse at all. Both must leave
    // the object and the two records alone. A null log text means the log is not checked for that
    // case.
    const Case cases[] = {
        {"0001", true, "DestroyWorldObject - 1"},
        {"0042", false, nullptr},
        {"bus", false, "Failed TryParse - bus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        SaveWorldData* t = WithIds({0, 1});
        WorldObject* o = FakeWorldManager::MakeWorldObject(manager->root, c.name, {});
        // The Ref turns empty when its object is destroyed, so the test can ask whether it is gone
        // without touching a dead pointer.
        engine::Ref<engine::SceneObject> object(o->sceneObject());
        EXPECT_EQ(t->DestroyWorldObject(o->transform()), c.removed);
        EXPECT_EQ(!object, c.removed);
        EXPECT_EQ(t->worldObjects.size(), c.removed ? 1u : 2u);
        if (c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
        }
        if (object) engine::Destroy(object);
    }
}

TEST_F(TownIds, ResettingEmptiesTheTownAndKeepsTheWallpaper) {
    SaveWorldData* t = WithIds({0, 1, 2});
    t->wallpaper_back = "bg_street";
    // ClearFile also writes: the stored text is checked below with no SaveFile in between.
    t->ClearFile();
    EXPECT_TRUE(t->worldObjects.empty());
    EXPECT_EQ(t->CountWorldObject(), 0);
    EXPECT_EQ(Stored("res_world_009"),
              R"({"worldObjects":{},"wallpaper_back":"bg_street","CountWorldObject":0})");
}

TEST_F(TownIds, ADeletedAvatarLeavesThisTownAtOnceAndOthersAtTheirNextLoad) {
    AddAvatar(3);
    store.SetString("res_world_001", R"({"worldObjects":{"0":{"aid":3},"1":{"spr_name":"bus"}}})");
    store.SetString("res_world_002",
                    R"({"worldObjects":{"0":{"aid":3},"1":{"aid":3},"2":{"spr_name":"bus"}}})");
    SaveWorldData* t = Visit("res_world_002");
    ASSERT_NE(t, nullptr);
    manager->requests.clear();
    // The avatar goes from the avatar store first, then its records and objects go from the loaded
    // town.
    SaveAvatarData::Instance()->DestroyAvatarObject(3);
    t->DestroyWorldAvatars(3);
    t->SaveFile();
    // Both records of avatar 3 are gone, and the remaining one keeps id 2, as renumbering belongs
    // to loading.
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(manager->requests, (std::vector<std::string>{"destroy 0000", "destroy 0001"}));
    EXPECT_EQ(RootChildren(), (std::vector<std::string>{"0002"}));
    // Town 1 is not loaded, so its stored text still names the avatar. The visit below finds the
    // avatar missing, drops record 0 and saves.
    EXPECT_NE(Stored("res_world_001").find(R"("aid":3)"), std::string::npos);
    t = Visit("res_world_001");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Ids(*t), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Stored("res_world_001").find(R"("aid":3)"), std::string::npos);
}

}  // namespace
}  // namespace worldtest
