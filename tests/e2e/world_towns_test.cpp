// Walking the towns in the real game: the first run starts in the start town and saves it,
// the arrows and the town list switch towns, the list of towns does not wrap and the arrows
// hide at its ends, and the town last shown comes back after a restart.
#include "e2e_support.h"
#include "platform/core/app.h"
#include "platform/storage/sqlite_pref_store.h"

namespace {

using e2e::Sandbox;

int StoredTown(const Sandbox& box) {
    engine::App app;  // read the store the game left behind
    engine::SqlitePrefStore store(box.data());
    auto prefs = nlohmann::json::parse(store.GetString("SaveUserData", "{}"));
    return prefs.value("SelectWorldMenu", -1);
}

TEST(WorldTowns, ArrowsAndListSwitchTownsWithoutWrappingAndTheTownIsKept) {
    Sandbox box;
    // The first run picks the start town and stores it before the player does anything.
    auto run = box.Play("wait-until-object btn_next_town 600\nwait-until-idle\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredTown(box), 0);

    // The first town: nothing before it.
    run = box.Play(
        "wait-until-object btn_next_town 600\n"
        "wait-until-idle\n"
        "expect btn_prev_town active false\n"
        "tap-object btn_towns\n"
        "expect town_world_001/selected active true\n"
        "tap-object btn_towns\n"
        "tap-object btn_next_town\n"
        "wait-until-idle\n"
        "expect btn_prev_town active true\n"
        "tap-object btn_towns\n"
        "expect town_world_002/selected active true\n"
        "expect town_world_001/selected active false\n"
        // The last town, picked from the list: nothing after it.
        "scroll-to town_world_020\n"
        "tap-object town_world_020\n"
        "wait-until-idle\n"
        "expect btn_next_town active false\n"
        "expect btn_prev_town active true\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredTown(box), 19);
    int selected = 0;
    for (auto& r : box.Analytics()) selected += r.value("name", "") == "ACT_SelectTown_world_002";
    EXPECT_EQ(selected, 1);

    // A restart shows the last town again, with its list button selected.
    run = box.Play(
        "wait-until-object btn_prev_town 600\n"
        "wait-until-idle\n"
        "expect btn_next_town active false\n"
        "tap-object btn_towns\n"
        "scroll-to town_world_020\n"
        "expect town_world_020/selected active true\n"
        "tap-object btn_prev_town\n"
        "wait-until-idle\n"
        "expect btn_next_town active true\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredTown(box), 18);
}

}  // namespace

namespace {

using e2e::Sandbox;

// The screen's modes as a finger drives them, each change sent once, and the avatar window
// still open after a visit to the avatar scenes.
TEST(WorldModes, FollowTheFingerAndTheAvatarWindowComesBack) {
    Sandbox box;
    auto run = box.Play(
        "wait-until-object btn_stickers_open 600\n"
        "wait-until-idle\n"
        "tap-object btn_stickers_open\n"
        "tap-object sticker_car_red\n"
        "wait-until-idle\n"
        "expect btn_close_control active true\n"
        // The new sticker waits in the middle: carry it a little.
        "press 640 360\n"
        "move 700 400\n"
        "wait 2\n"
        "expect recycle_area active true\n"
        "release\n"
        "wait 2\n"
        "expect btn_close_control active true\n"
        "tap-object btn_close_control\n"
        "wait 2\n"
        "expect btn_avatar_mode active true\n"
        "tap-object btn_avatar_mode\n"
        "wait 2\n"
        "expect avatar_window active true\n"
        "tap-object btn_avatar_window_add\n"
        "wait-until-object btn_home 600\n"
        "wait-until-idle\n"
        "tap-object btn_home\n"
        "wait-until-object avatar_window 600\n"
        "wait-until-idle\n"
        "expect btn_avatar_mode active false\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> modes;
    for (auto& r : box.Analytics()) {
        const std::string name = r.value("name", "");
        if (name.rfind("ACT_SetScreenMode_", 0) == 0) modes.push_back(name.substr(18));
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"world", "select", "move", "select", "world",
                                               "avatar", "avatar"}));
}

}  // namespace
