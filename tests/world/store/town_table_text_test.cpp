// The town table's text: what is written, and what a stored text that is partly or wholly
// damaged gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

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
    // Records come in id order with a fixed order of members. Whole floats keep a ".0", and 0.8f
    // is written as 0.8, not as the longer digits it has when widened to double.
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
    // Starting at -2 brings negative ids into the text. The first value goes under -2; wid is then
    // -1, so the avatar record goes under -1000 with aid -7.
    std::int64_t wid = -2;
    for (float v : values) {
        // The name holds a quote, a backslash, a line break, a letter outside ASCII and a control
        // character, so the escaping is compared as well.
        t->worldObjects[wid++] = WorldObjectBase("b\"u\\s\n\u00e9\x01", v, -v, v * 0.5f, 180, v);
        t->worldObjects[wid * 1000] = WorldObjectBase(std::int64_t{wid * 7}, v, v, 1, 0, -v);
    }
    // And a spread of every magnitude a float can take.
    std::uint32_t bits = 12345;
    for (int i = 0; i < 3000; ++i) {
        // Unsigned arithmetic wraps at 2^32, so this gives the same bit patterns on every run.
        bits = bits * 1664525u + 1013904223u;
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // Ids from 100000 upwards stay clear of the records above, whose highest id is 11000.
        t->worldObjects[100000 + i] = WorldObjectBase("r", v, float(i) / 7, 1, 0, 0);
    }
    t->wallpaper_back = "bg_\"night\"";
    t->SaveFile();
    EXPECT_EQ(t->ToText(), Tavokit::ToJsonText(*t));
    EXPECT_EQ(Stored("res_world_004"), Tavokit::ToJsonText(*t));
}

// A save writes again only the records that changed since the last one: every kind of change,
// made in place as the game makes it, reaches the stored text.
TEST_F(TownTableText, EveryChangeSinceTheLastSaveIsWritten) {
    SaveWorldData* t = SaveWorldData::LoadFile("res_world_004");
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 6; ++i)
        t->worldObjects[i] = WorldObjectBase("bus", float(i) + 0.25f, 0.f, 1, 0, float(i * 30));
    // Gives the writer a saved state to compare with, so that even the first change below is
    // written as a change and not as part of a first full save.
    t->SaveFile();
    struct Change {
        const char* what;
        void (*apply)(SaveWorldData&);
    };
    // The changes add up on one table, so their order matters: records 0, 2 and 3 must be edited
    // before later steps erase them. The negative zero is there because -0.f == 0.f is true; a
    // writer that compared values with == would miss it, although the text changes from 0.0 to
    // -0.0.
    const Change changes[] = {
        {"a move", [](SaveWorldData& s) { s.GetWorldObject(2)->x = 17.125f; }},
        {"zero turned negative zero", [](SaveWorldData& s) { s.GetWorldObject(3)->y = -0.f; }},
        {"a mirror", [](SaveWorldData& s) { s.GetWorldObject(0)->ry = 180; }},
        {"a size and a turn",
         [](SaveWorldData& s) {
             s.GetWorldObject(5)->scale = 0.6f;
             s.GetWorldObject(5)->rz = 359.5f;
         }},
        {"another sticker", [](SaveWorldData& s) { s.GetWorldObject(1)->spr_name = "bench"; }},
        {"a sticker became an avatar",
         [](SaveWorldData& s) {
             s.GetWorldObject(4)->aid = 3;
             s.GetWorldObject(4)->spr_name.clear();
         }},
        {"brought to the top",
         [](SaveWorldData& s) {
             // Copied before the erase, which would leave a reference dangling. Ids 1 to 5 remain,
             // so the record goes from 0 to 6.
             WorldObjectBase r = s.worldObjects.at(0);
             s.worldObjects.erase(0);
             s.worldObjects[s.GetLastWid()] = r;
         }},
        {"records under ids of removed ones",
         [](SaveWorldData& s) {
             s.worldObjects.erase(2);
             s.worldObjects.erase(3);
             // Id 2 comes back with other contents, so text remembered for the old record 2 must
             // not be used again.
             s.worldObjects[2] = WorldObjectBase("tree", 1, 2, 3, 0, 0);
         }},
        {"another wallpaper", [](SaveWorldData& s) { s.wallpaper_back = "bg_night"; }},
        {"emptied", [](SaveWorldData& s) { s.worldObjects.clear(); }},
        {"filled again",
         [](SaveWorldData& s) {
             // The table was just emptied and saved; nothing kept from the earlier records may
             // show up under the reused id 0.
             s.worldObjects[0] = WorldObjectBase(std::int64_t{2}, -0.f, 0.5f, 1, 0, 0);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*t);
        t->SaveFile();
        // Compared with the whole text made afresh by the generic writer, so a stale record shows
        // up even if this step did not touch it.
        EXPECT_EQ(Stored("res_world_004"), Tavokit::ToJsonText(*t));
    }
}

// Every float the saved text holds is written as the generic record writer writes it, byte for
// byte: the stored towns must read and compare the same after the writer changed. Millions of
// floats here; TAVO_FLOAT_SCAN=all goes through every one of the 2^32 bit patterns (minutes).
// The written and the generic text of `f`; empty when they agree.
std::string FloatTextDifference(float f) {
    char buf[64];
    const std::string fast(buf, SaveWorldData::WriteFloat(buf, f));
    const std::string generic = Tavokit::json_detail::FloatToJson(f).dump();
    if (fast == generic) return {};
    // The bits name the float exactly, which its decimal text may not do, and can be fed back
    // through FloatOfBits to repeat a failure.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", bits);
    return std::string("bits ") + hex + ": written " + fast + ", generic " + generic;
}

// Copies the bits without converting the number: 0x3f800000 gives 1.0, not 1065353216.0.
float FloatOfBits(std::uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

TEST(TownFloatText, EveryFloatIsTheRecordWritersText) {
    std::uint64_t checked = 0, differing = 0;
    auto check = [&](float f) {
        ++checked;
        std::string difference = FloatTextDifference(f);
        // The count goes up only for a real difference, and only the first ten are printed. The
        // total is still checked at the end.
        if (!difference.empty() && ++differing <= 10) ADD_FAILURE() << difference;
    };
    const char* scan = std::getenv("TAVO_FLOAT_SCAN");
    if (scan && std::string(scan) == "all") {
        // Every bit pattern, spread over the machine's cores.
        const unsigned parts = std::max(1u, std::thread::hardware_concurrency());
        // Each worker writes only to its own slot, so no lock is needed. Both vectors get their
        // full size before the threads start and never reallocate. There is at least one part
        // because hardware_concurrency may return 0.
        std::vector<std::vector<std::string>> found(parts);
        std::vector<std::uint64_t> counts(parts);
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < parts; ++t) {
            // t is captured by value, since the loop changes it while the workers run.
            workers.emplace_back([&, t] {
                // The workers take turns through the patterns: with four parts, worker 1 checks 1,
                // 5, 9 and so on. The counter has 64 bits because a 32-bit one would wrap before
                // reaching 2^32 and the loop would not end.
                for (std::uint64_t b = t; b < (std::uint64_t{1} << 32); b += parts) {
                    std::string d = FloatTextDifference(FloatOfBits(static_cast<std::uint32_t>(b)));
                    if (!d.empty() && ++counts[t] <= 3) found[t].push_back(std::move(d));
                }
            });
        }
        // All workers must finish before their slots are read here, and before the vectors they
        // refer to go away.
        for (std::thread& w : workers) w.join();
        for (unsigned t = 0; t < parts; ++t) {
            differing += counts[t];
            for (const std::string& d : found[t]) ADD_FAILURE() << d;
        }
        EXPECT_EQ(differing, 0u) << "of every float";
        return;
    }
    using Limits = std::numeric_limits<float>;
    // Where the layout changes or the digits are odd: zeros, the smallest and largest, whole
    // numbers at and past 2^24, and the neighbours of every power of ten, where the point moves
    // and the exponent form starts (1e-5, 1e16).
    for (float f : {0.f,
                    -0.f,
                    Limits::denorm_min(),
                    Limits::min(),
                    Limits::max(),
                    Limits::epsilon(),
                    Limits::infinity(),
                    -Limits::infinity(),
                    Limits::quiet_NaN(),
                    16777215.f,
                    16777216.f,
                    16777217.f,
                    33554434.f,
                    1e16f,
                    9.999999e15f,
                    1e-5f,
                    1e-4f,
                    9.9999e-5f,
                    0.1f,
                    1.f / 3})
        for (float s : {1.f, -1.f}) check(s * f);
    // These are the powers of ten a float can hold: 1e-45 rounds to the smallest denormal, and
    // 1e39 would already be infinite.
    for (int e = -45; e <= 38; ++e) {
        const float p10 = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
        float up = p10, down = p10;
        // Steps to the next float each time, 500 upwards as positive values and 500 towards zero
        // as negative ones. A walk that reaches zero stays there, as the one from 1e-45 does after
        // one step.
        for (int i = 0; i < 500; ++i) {
            check(up);
            check(-down);
            up = std::nextafter(up, Limits::infinity());
            down = std::nextafter(down, 0.f);
        }
    }
    // The half survives up to 2^22. From 2^23 on a float has no room for it and the sum rounds
    // back to the power of two.
    for (int e = 0; e < 64; ++e) check(std::ldexp(1.f, e) + 0.5f);
    // Random bit patterns over every magnitude, and values as towns hold them: positions with
    // fractions, sizes and turns.
    std::mt19937 random(20261223);
    // The fixed seed makes mt19937 give the same patterns on every run, so a failure can be
    // repeated.
    for (int i = 0; i < 600000; ++i) check(FloatOfBits(static_cast<std::uint32_t>(random())));
    std::uniform_real_distribution<float> position(-4000.f, 4000.f), size(0.05f, 4.f),
        turn(0.f, 360.f);
    for (int i = 0; i < 150000; ++i) {
        check(position(random));
        check(size(random));
        check(turn(random));
    }
    EXPECT_EQ(differing, 0u) << "of " << checked;
}

TEST_F(TownTableText, ReadsWhatItCanAndKeepsTheWholeTextAsideWhenItCannot) {
    struct Case {
        const char* what;
        const char* stored;
        std::vector<std::int64_t> ids;
        const char* wallpaper;
        bool keptAside;
    };
    // A bad record is dropped whole: with "x":"left", record 1 disappears and 0 and 2 stay. A text
    // is kept aside when something in it could not be read; a missing member or a wrong count is
    // no such damage. If the records are no map, the wallpaper is lost too, whereas a table
    // without the records member keeps it.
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
        // Also removes the aside copy of the case before, which would otherwise fail the next case
        // that expects none.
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
        // Saving counts afresh from the map: the case that stored 57 ends with 1.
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
    // The default size is 1, not 0, so a record without a scale does not shrink its object to
    // nothing.
    EXPECT_EQ(r.scale, 1.f);
    EXPECT_EQ(r.x, 3.f);
    EXPECT_EQ(r.ry, 0.f);
}

TEST_F(TownTableText, LeftOutRecordsAreLoggedOneByOne) {
    store.SetString("res_world_005",
                    R"({"worldObjects":{"0":{"x":"a"},"1":{"scale":[]},"2":{"spr_name":"bus"}}})");
    SaveWorldData::LoadFile("res_world_005");
    // The total shows that the sound record 2 logs nothing; the two checks after it tie one line
    // to each damaged id.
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
        // Names are padded to at least four digits but never cut, so 12345 keeps all five. Both
        // forms parse back to their id.
        EXPECT_EQ(SaveWorldData::WidName(c.wid), c.name);
        EXPECT_EQ(SaveWorldData::ParseWid(c.name), c.wid);
    }
    // The whole text must be a number: trailing letters, a leading space and hex are refused, and
    // the last one is too large for 64 bits. The answer is nullopt rather than 0, because 0 is a
    // valid id.
    for (const char* notAnId : {"", "abc", "7a", " 7", "0x10", "99999999999999999999"}) {
        EXPECT_EQ(SaveWorldData::ParseWid(notAnId), std::nullopt) << notAnId;
    }
}

}  // namespace
}  // namespace worldtest
