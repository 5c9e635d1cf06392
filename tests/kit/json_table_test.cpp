/*
 * Checks tables that live as one held record per type and are stored as JSON text. Prefs is kept
 * in the preference store under its own type name, Town under the key it was last loaded with, and
 * the last test writes a table to a file instead. Instance loads on first use and then returns the
 * same record until ResetInstance. Tests that change the stored text therefore reset before they
 * look again.
 */
#include "kit/json_table.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/app.h"
#include "platform/storage/folders.h"
#include "platform/storage/memory_pref_store.h"
#include "tests/support/temp_folder.h"

namespace {

struct Prefs : Tavokit::JsonTable_SavePath<Prefs> {
    bool sound = true;
    int visits = 0;
    std::map<std::string, std::string> items;
    TAVO_JSON_RECORD(Prefs, sound, visits, items)

    static int s_created;
    // Counts the calls that hand over a record, so a test can tell that the hook ran for a fresh
    // default.
    void CreateJsonFile(Prefs* data) override { s_created += data ? 1 : 0; }
    static void SaveNow() { Save(); }
};
int Prefs::s_created = 0;

struct Town : Tavokit::JsonTable_SaveUserPath<Town> {
    int wallpaper = 0;
    TAVO_JSON_RECORD(Town, wallpaper)
    static Town* Open(const std::string& key) { return LoadStreamPath(key); }
    static Town* FromText(const std::string& key, const std::string& text) {
        return LoadDataText(key, text);
    }
    static void SaveNow() { Save(); }
};

// The held records and the counter are static and outlive a test, while the app and its in-memory
// store are new for each one. SetUp clears the statics, or a test would see the record an earlier
// one loaded. The app is declared first because store refers to an object the app owns.
struct Fixture : ::testing::Test {
    engine::App app;
    engine::PrefStore& store =
        app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    void SetUp() override {
        app.log().AddSink(log, true);
        Prefs::ResetInstance();
        Town::ResetInstance();
        Prefs::s_created = 0;
    }
};

using JsonTables = Fixture;

TEST_F(JsonTables, FirstStartGivesDefaultsWithoutWriting) {
    Prefs* p = Prefs::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->sound);
    EXPECT_EQ(Prefs::s_created, 1);  // the template hook ran for the fresh record
    // Loading defaults must not touch the store; the key appears only after SaveNow.
    EXPECT_FALSE(store.HasKey("Prefs"));
    EXPECT_EQ(Prefs::Instance(), p);  // one live instance
    p->visits = 3;
    Prefs::SaveNow();
    EXPECT_EQ(store.GetString("Prefs"), R"({"sound":true,"visits":3,"items":{}})");
    EXPECT_TRUE(log->Contains("Save Json PlayerPrefab: Prefs"));
}

TEST_F(JsonTables, StoredTextIsLoadedAndNullMeansDefaults) {
    store.SetString("Prefs", R"({"sound":false,"visits":9,"items":{"a":"x"}})");
    EXPECT_EQ(Prefs::Instance()->visits, 9);
    EXPECT_FALSE(Prefs::Instance()->sound);
    EXPECT_TRUE(log->Contains("Table Load Json(save) PlayerPrefab: Prefs"));

    // Without this reset Instance would hand back the record already held, with 9 visits, and the
    // new text would never be read.
    Prefs::ResetInstance();
    store.SetString("Prefs", "null");
    EXPECT_EQ(Prefs::Instance()->visits, 0);
    EXPECT_FALSE(store.HasKey("Prefs.corrupt"));  // "null" is a known empty, not damage

    Prefs::ResetInstance();
    store.SetString("Prefs", "");
    EXPECT_EQ(Prefs::Instance()->visits, 0);
    EXPECT_TRUE(log->Contains("string is null"));
}

// Text that cannot be read is copied to a ".corrupt" key before defaults take over. A different
// bad text later gets the next free name, ".corrupt.2", so the first copy is not overwritten.
TEST_F(JsonTables, UnreadableStoredTextIsKeptAside) {
    store.SetString("Prefs", R"({"visits":"many")");
    EXPECT_EQ(Prefs::Instance()->visits, 0);
    EXPECT_EQ(store.GetString("Prefs.corrupt"), R"({"visits":"many")");
    Prefs::SaveNow();  // the fresh default replaces it; the bad text survives aside
    EXPECT_EQ(store.GetString("Prefs.corrupt"), R"({"visits":"many")");

    Prefs::ResetInstance();
    store.SetString("Prefs", "{broken again");
    // Called for its effect alone: the load is what sets the bad text aside.
    Prefs::Instance();
    EXPECT_EQ(store.GetString("Prefs.corrupt"), R"({"visits":"many")");
    EXPECT_EQ(store.GetString("Prefs.corrupt.2"), "{broken again");

    // Not saved since: every later launch meets the same bad text and keeps no second copy.
    for (int launch = 0; launch < 2; ++launch) {
        Prefs::ResetInstance();
        EXPECT_EQ(Prefs::Instance()->visits, 0);
    }
    EXPECT_FALSE(store.HasKey("Prefs.corrupt.3"));
}

// Saving follows the most recent Open. After 001 and then 002 are opened, the 7 goes to 002 and
// the stored 4 of 001 stays as it was.
TEST_F(JsonTables, UserPathSavesUnderTheLastLoadedKey) {
    Town::SaveNow();  // before any load: nothing
    EXPECT_FALSE(store.HasKey("res_world_001"));

    store.SetString("res_world_001", R"({"wallpaper":4})");
    EXPECT_EQ(Town::Open("res_world_001")->wallpaper, 4);
    Town* b = Town::Open("res_world_002");  // no stored table: a fresh default
    EXPECT_EQ(b->wallpaper, 0);
    b->wallpaper = 7;
    Town::SaveNow();
    EXPECT_EQ(store.GetString("res_world_002"), R"({"wallpaper":7})");
    EXPECT_EQ(store.GetString("res_world_001"), R"({"wallpaper":4})");

    // An empty handed-in text leaves the held table alone.
    EXPECT_EQ(Town::FromText("res_world_003", ""), nullptr);
    // Instance still gives the 002 record, so the refused text did not replace it.
    EXPECT_EQ(Town::Instance(), b);
}

// A container is named after what it holds: a vector after its element, a map after its value
// type. A pair is not supported, so it falls back to its own template name and logs a message.
TEST_F(JsonTables, FileNameToClassNamesTheRecord) {
    EXPECT_EQ(Tavokit::JsonTable<Prefs>::FileNameToClass(), "Prefs");
    EXPECT_EQ(Tavokit::JsonTable<std::vector<Town>>::FileNameToClass(), "Town");
    EXPECT_EQ((Tavokit::JsonTable<std::map<std::string, Prefs>>::FileNameToClass()), "Prefs");
    EXPECT_EQ((Tavokit::JsonTable<std::pair<int, int>>::FileNameToClass()), "pair");
    EXPECT_TRUE(log->Contains("Not Support Generic Type"));
}

TEST_F(JsonTables, TableFilesArePrettyPrintedAndReadBack) {
    testsupport::TempFolder folder{"tavo-tables"};
    auto dir = folder.path() / "Tables";  // made by the save
    // A local record, separate from the held instance: the file functions take the table to write
    // and return the one they read.
    Prefs p;
    p.visits = 2;
    Tavokit::JsonTable<Prefs>::SaveStreamPath(&p, dir.string());
    std::ifstream in(dir / "Prefs.txt");
    // The extra parentheses keep this from being parsed as a function declaration; the empty
    // braces make the end-of-stream iterator.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The blanks are part of the format. A comma is followed by the current indent before the line
    // break, and the empty items object still gets an indented blank line between its braces.
    EXPECT_EQ(text, "{\n    \"sound\" : true,    \n    \"visits\" : 2,    \n    \"items\" : \n    {\n"
                    "        \n    }\n}");
    auto back = Tavokit::JsonTable<Prefs>::LoadStreamPath(dir.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->visits, 2);
    EXPECT_EQ(Tavokit::JsonTable<Prefs>::LoadStreamPath(dir.string(), "missing.txt"), nullptr);
}

}  // namespace
