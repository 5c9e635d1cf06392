/*
 * Checks the saved user table through its singleton: default values, the exact text it stores,
 * purchases, counters, and stored numbers it cannot hold. Each test starts without an instance, so
 * the first Instance() call works against that test's in-memory store. Purchase events are read
 * back from a file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/app.h"
#include "platform/services/analytics.h"
#include "platform/storage/memory_pref_store.h"
#include "tests/support/temp_folder.h"
#include "userdata/save_user_data.h"

namespace {

using namespace engine;

// The members depend on their order of declaration: the app comes before what is added to it, and
// the folder before the file path that Analytics is built with.
struct UserData : ::testing::Test {
    App app;
    PrefStore& store = app.Add<PrefStore>(std::make_unique<MemoryPrefStore>());
    testsupport::TempFolder folder{"tavo-userdata"};
    std::filesystem::path analyticsFile = folder.path() / "analytics.jsonl";
    Analytics& analytics = app.Add(std::make_unique<Analytics>(analyticsFile));
    // The instance is shared by the whole process, so it is dropped before and after a test;
    // otherwise one test's values would reach the next.
    UserData() { SaveUserData::ResetInstance(); }
    ~UserData() override { SaveUserData::ResetInstance(); }
    // Counts lines that hold the quoted name. The closing quote keeps a longer name that merely
    // starts the same from counting, and a file that was never written gives 0.
    int EventCount(const std::string& name) {
        std::ifstream in(analyticsFile);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"name\":\"" + name + "\"") != std::string::npos;
        return n;
    }
};

TEST_F(UserData, FreshTableAndItsStoredText) {
    SaveUserData* d = SaveUserData::Instance();
    EXPECT_TRUE(d->m_setting_soundFX && d->m_setting_bgm && d->m_setting_vibration);
    EXPECT_EQ(d->SelectWorldMenu, -1);
    EXPECT_TRUE(d->purchase_items.empty());
    d->debug_count_visit = 1;
    d->SaveFile();
    // The pieces join into one string, so this pins the order and spelling of the fields as well
    // as their values. The changed visit counter shows that the text comes from the live table.
    EXPECT_EQ(store.GetString("SaveUserData"),
              R"({"m_setting_soundFX":true,"m_setting_bgm":true,"m_setting_vibration":true,)"
              R"("debug_count_visit":1,"debug_count_click":0,"debug_count_rateus":0,)"
              R"("debug_count_takeshare":0,"debug_count_screenshot":0,)"
              R"("debug_count_rewardedvideo":0,"debug_count_video":0,)"
              R"("debug_count_Interstitial":0,"SelectWorldMenu":-1,"purchase_items":{}})");
}

TEST_F(UserData, PurchaseAppendsOnceAndUnlockIsASubstringTest) {
    SaveUserData* d = SaveUserData::Instance();
    d->PurchaseItem("res_world_001", "sticker_cat");
    // Buying the same item again must neither repeat it in the list nor log a second event.
    d->PurchaseItem("res_world_001", "sticker_cat");
    EXPECT_EQ(d->purchase_items["res_world_001"], "sticker_cat");
    EXPECT_EQ(EventCount("ACT_Purchase_res_world_001"), 1);
    d->PurchaseItem("res_world_001", "sticker_dog");
    EXPECT_EQ(d->purchase_items["res_world_001"], "sticker_cat,sticker_dog");

    struct Case {
        const char* key;
        const char* item;
        bool unlocked;
    };
    // The list is now "sticker_cat,sticker_dog" and is searched as plain text, so "cat,sticker"
    // matches across the comma. The second world has no purchases, so even a bought name stays
    // locked there.
    const Case cases[] = {
        {"res_world_001", "sticker_dog", true},
        {"res_world_001", "sticker_ca", true},  // part of a longer name still counts
        {"res_world_001", "cat,sticker", true},
        {"res_world_001", "sticker_cow", false},
        {"res_world_002", "sticker_cat", false},
    };
    for (const Case& c : cases) EXPECT_EQ(d->IsUnlockItem(c.key, c.item), c.unlocked) << c.item;
    EXPECT_FALSE(store.HasKey("SaveUserData"));  // purchases do not save by themselves
}

TEST_F(UserData, CountersStopAtTheTopOfTheirRange) {
    // 2147483647 is the largest 32-bit int; one more would overflow, so the counter stays there.
    const std::pair<int, int> cases[] = {
        {0, 1}, {2147483646, 2147483647}, {2147483647, 2147483647}};
    for (auto [before, after] : cases) {
        int counter = before;
        SaveUserData::CountUp(counter);
        EXPECT_EQ(counter, after) << before;
    }
}

// A stored counter the table cannot hold counts as unreadable text: kept aside, defaults used.
TEST_F(UserData, AStoredCounterOutOfRangeIsKeptAside) {
    // One past the int range, 2^32, a number beyond 64 bits, and the lowest 64-bit value. Cut to
    // 32 bits, the second and fourth would become 0 and look like the default, so only the text
    // kept aside tells them apart.
    for (const char* number : {"2147483648", "4294967296", "1e30", "-9223372036854775808"}) {
        SaveUserData::ResetInstance();
        // Clears the copy kept aside in the previous round, which could otherwise be mistaken for
        // this one's. The text has to be stored before Instance() is called.
        store.DeleteAll();
        const std::string text = std::string(R"({"debug_count_visit":)") + number + "}";
        store.SetString("SaveUserData", text);
        EXPECT_EQ(SaveUserData::Instance()->debug_count_visit, 0) << number;
        EXPECT_EQ(store.GetString("SaveUserData.corrupt"), text) << number;
    }
}

}  // namespace
