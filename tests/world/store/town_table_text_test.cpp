// The town table's text: what is written, and what a stored text that is partly or wholly
// damaged gives back.
#include <gtest/gtest.h>

#include <cstring>

#include "world_store_fixture.h"

namespace worldtest {
namespace {

using TownTableText = WorldStore;

TEST_F(TownTableText, WritesRecordsWallpaperAndCountCompactly) {
    SaveWorldData* t = SaveWorldData::LoadFile("res_world_003");
    ASSERT_NE(t, nullptr);
    t->worldObjects[0] = WorldObjectBase("bus", 1.5f, -2, 0.5f, 180, 30);
    t->worldObjects[17] = WorldObjectBase(std::int64_t{9}, 0, 0, 0.8f, 0, 0);
    t->wallpaper_back = "bg_street";
    t->SaveFile();
    EXPECT_EQ(Stored("res_world_003"),
              R"({"worldObjects":{"0":{"aid":0,"spr_name":"bus","x":1.5,"y":-2.0,"scale":0.5,)"
              R"("ry":180.0,"rz":30.0},"17":{"aid":9,"spr_name":"","x":0.0,"y":0.0,"scale":0.8,)"
              R"("ry":0.0,"rz":0.0}},"wallpaper_back":"bg_street","CountWorldObject":2})");
    EXPECT_EQ(t->CountWorldObject(), 2);
}

// The direct writer a save uses gives exactly the generic record writer's text.
TEST_F(TownTableText, TheSavedTextIsTheRecordWritersText) {
    SaveWorldData* t = SaveWorldData::LoadFile("res_world_004");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ToText(), Tavokit::ToJsonText(*t)) << "an empty town";
    const float values[] = {0.f,        -0.f,  1.f,       -2.f,       0.1f, 1.f / 3, 1e-5f,
                            123456.78f, 3e12f, -7.25e-9f, 16777216.f, 0.8f, 359.99f};
    std::int64_t wid = -2;
    for (float v : values) {
        t->worldObjects[wid++] = WorldObjectBase("b\"u\\s\n\u00e9\x01", v, -v, v * 0.5f, 180, v);
        t->worldObjects[wid * 1000] = WorldObjectBase(std::int64_t{wid * 7}, v, v, 1, 0, -v);
    }
    // And a spread of every magnitude a float can take.
    std::uint32_t bits = 12345;
    for (int i = 0; i < 3000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        t->worldObjects[100000 + i] = WorldObjectBase("r", v, float(i) / 7, 1, 0, 0);
    }
    t->wallpaper_back = "bg_\"night\"";
    t->SaveFile();
    EXPECT_EQ(t->ToText(), Tavokit::ToJsonText(*t));
    EXPECT_EQ(Stored("res_world_004"), Tavokit::ToJsonText(*t));
}

TEST_F(TownTableText, ReadsWhatItCanAndKeepsTheWholeTextAsideWhenItCannot) {
    struct Case {
        const char* what;
        const char* stored;
        std::vector<std::int64_t> ids;
        const char* wallpaper;
        bool keptAside;
    };
    const Case cases[] = {
        {"sound",
         R"({"worldObjects":{"0":{"spr_name":"bus"},"5":{"aid":2}},"wallpaper_back":"bg_a"})",
         {0, 5},
         "bg_a",
         false},
        {"a member of the wrong kind",
         R"({"worldObjects":{"0":{"spr_name":"bus"},"1":{"spr_name":"bench","x":"left"},"2":{}},
             "wallpaper_back":"bg_a"})",
         {0, 2},
         "bg_a",
         true},
        {"an id that is no number",
         R"({"worldObjects":{"zero":{"spr_name":"bus"},"3":{"spr_name":"bus"}}})",
         {3},
         "",
         true},
        {"a record that is no object",
         R"({"worldObjects":{"0":7,"1":null,"2":{}}})",
         {2},
         "",
         true},
        {"a wallpaper that is no text",
         R"({"worldObjects":{"4":{}},"wallpaper_back":12})",
         {4},
         "",
         true},
        {"a count that disagrees",
         R"({"worldObjects":{"4":{}},"CountWorldObject":57})",
         {4},
         "",
         false},
        {"no records member", R"({"wallpaper_back":"bg_b"})", {}, "bg_b", false},
        {"records that are no map",
         R"({"worldObjects":[1,2],"wallpaper_back":"bg_b"})",
         {},
         "",
         true},
        {"no JSON at all", R"({"worldObjects":{"0":{)", {}, "", true},
        {"no table", R"([1,2,3])", {}, "", true},
        {"the first-visit mark", "null", {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        store.SetString("res_world_005", c.stored);
        SaveWorldData* t = SaveWorldData::LoadFile("res_world_005");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Ids(*t), c.ids);
        EXPECT_EQ(t->wallpaper_back, c.wallpaper);
        EXPECT_EQ(store.HasKey("res_world_005.corrupt"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(Stored("res_world_005.corrupt"), c.stored);
        }
        EXPECT_EQ(t->CountWorldObject(), 0);  // counted by the next load or save, never read
        // Saving now writes over the key, but the aside copy stays.
        t->SaveFile();
        EXPECT_EQ(t->CountWorldObject(), static_cast<std::int32_t>(c.ids.size()));
        EXPECT_EQ(store.HasKey("res_world_005.corrupt"), c.keptAside);
    }
}

TEST_F(TownTableText, AMissingMemberKeepsTheEmptyRecordsDefault) {
    store.SetString("res_world_005", R"({"worldObjects":{"0":{"x":3}}})");
    SaveWorldData* t = SaveWorldData::LoadFile("res_world_005");
    ASSERT_NE(t, nullptr);
    const WorldObjectBase& r = t->worldObjects.at(0);
    EXPECT_EQ(r.aid, 0);
    EXPECT_FALSE(r.IsAvatar());
    EXPECT_EQ(r.scale, 1.f);
    EXPECT_EQ(r.x, 3.f);
    EXPECT_EQ(r.ry, 0.f);
}

TEST_F(TownTableText, LeftOutRecordsAreLoggedOneByOne) {
    store.SetString("res_world_005",
                    R"({"worldObjects":{"0":{"x":"a"},"1":{"scale":[]},"2":{"spr_name":"bus"}}})");
    SaveWorldData::LoadFile("res_world_005");
    EXPECT_EQ(Logged("left out record"), 2);
    EXPECT_EQ(Logged("left out record \"0\""), 1);
    EXPECT_EQ(Logged("left out record \"1\""), 1);
}

TEST_F(TownTableText, WidNamesAndParsing) {
    struct Case {
        std::int64_t wid;
        const char* name;
    };
    for (const Case& c :
         {Case{0, "0000"}, Case{7, "0007"}, Case{123, "0123"}, Case{12345, "12345"}}) {
        EXPECT_EQ(SaveWorldData::WidName(c.wid), c.name);
        EXPECT_EQ(SaveWorldData::ParseWid(c.name), c.wid);
    }
    for (const char* notAnId : {"", "abc", "7a", " 7", "0x10", "99999999999999999999"}) {
        EXPECT_EQ(SaveWorldData::ParseWid(notAnId), std::nullopt) << notAnId;
    }
}

}  // namespace
}  // namespace worldtest
