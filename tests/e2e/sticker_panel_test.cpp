// The sticker panel in the real game: a sticker and a wallpaper placed from it are stored and
// come back after a restart; a plain video that is skipped unlocks its sticker for good, a
// rewarded video closed early does not.
#include "e2e_support.h"
#include "platform/storage/sqlite_pref_store.h"

namespace {

using e2e::Sandbox;

nlohmann::json Stored(const Sandbox& box, const std::string& key) {
    engine::SqlitePrefStore store(box.data());
    if (!store.HasKey(key)) return nullptr;
    return nlohmann::json::parse(store.GetString(key), nullptr, false);
}

int CountEvents(const Sandbox& box, const std::string& name) {
    int n = 0;
    for (auto& r : box.Analytics()) n += r.value("name", "") == name;
    return n;
}

const char* kOpenPanel =
    "wait-until-idle\n"
    "tap-object btn_stickers_open\n";

TEST(StickerPanel, PlacesAStickerAndAWallpaperThatComeBackAfterARestart) {
    Sandbox box;
    auto run = box.Play(std::string(kOpenPanel) +
                        "tap-object sticker_car_green\n"
                        "wait-until-idle\n"
                        // The car is selected, with the banner over the strip: done with it.
                        "tap-object btn_close_control\n"
                        "tap-object sticker_bg_street_evening\n"
                        "wait 3\n"
                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json town = Stored(box, "res_world_001");
    ASSERT_TRUE(town.is_object());
    EXPECT_EQ(town["wallpaper_back"], "bg_street_evening");
    int cars = 0;
    for (auto& [id, record] : town["worldObjects"].items()) cars += record["spr_name"] == "car_green";
    EXPECT_EQ(cars, 1);
    EXPECT_EQ(town["worldObjects"].size(), 9u);  // the town's eight first objects and the car
    EXPECT_EQ(CountEvents(box, "ACT_Spawn_WorldObject"), 1);

    run = box.Play("wait-until-idle\n"
                   "expect wallpaper sprite bg_street_evening\n"
                   "expect town_root/0008/picture sprite car_green\n"
                   "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(StickerPanel, ASkippedVideoUnlocksForGoodARewardedVideoClosedEarlyDoesNot) {
    Sandbox box;
    std::ofstream(box.File("ads.json")) << R"({
        "interstitial": {"fill": "never"},
        "video": {"load_seconds": 0.2, "show_seconds": 4, "skip_after_seconds": 0.5},
        "rewarded": {"load_seconds": 0.2, "show_seconds": 4, "close_after_seconds": 0}})";
    const std::string ads = "--ads " + box.File("ads.json");
    auto run = box.Play(std::string(kOpenPanel) +
                            // house_blue: behind a plain video.
                            "tap-object sticker_house_blue\n"
                            "tap-object btn_ok\n"
                            "tap-object ad_skip\n"
                            "tap-object btn_popup_close\n"
                            "wait-until-idle\n"
                            // The placed house is selected, with the banner under it: done.
                            "tap-object btn_close_control\n"
                            // bench: behind a rewarded video, closed before it ends.
                            "scroll-to sticker_bench\n"
                            "tap-object sticker_bench\n"
                            "tap-object btn_ok\n"
                            "tap-object ad_close\n"
                            "wait-until-object TavoMessageBox\n"
                            "tap-object btn_ok\n"
                            "wait 3\n"
                            "quit\n",
                        ads);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json user = Stored(box, "SaveUserData");
    ASSERT_TRUE(user.is_object());
    EXPECT_EQ(user["purchase_items"], (nlohmann::json{{"res_world_001_purchase", "house_blue"}}));
    EXPECT_EQ(CountEvents(box, "ACT_Purchase_res_world_001_purchase"), 1);
    nlohmann::json town = Stored(box, "res_world_001");
    ASSERT_TRUE(town.is_object());
    std::vector<std::string> placed;
    for (auto& [id, record] : town["worldObjects"].items()) placed.push_back(record["spr_name"]);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "house_blue"), 1);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "bench"), 1);  // the town's own only

    // After a restart the unlocked sticker shows no lock and places at once (no question).
    run = box.Play(std::string(kOpenPanel) +
                       "expect sticker_house_blue/badge_video active false\n"
                       "expect sticker_bench/badge_reward active true\n"
                       "tap-object sticker_house_blue\n"
                       "wait 3\n"
                       "quit\n",
                   ads);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    town = Stored(box, "res_world_001");
    placed.clear();
    for (auto& [id, record] : town["worldObjects"].items()) placed.push_back(record["spr_name"]);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "house_blue"), 2);
}

}  // namespace
