/*
 * Plays short scripts in the real game and checks start, quit and settings from what each run
 * leaves behind: exit code, output, object dumps, usage records and the preference store. Each
 * test owns one Sandbox, and its runs share that data folder, so a second Play acts as a restart
 * of the same player. Scripts that should succeed are checked for exit code 0 before their files
 * are read, while the later tests also run scripts that must fail and match the failing line and
 * its reason.
 */
#include "e2e_support.h"
#include "platform/core/app.h"
#include "platform/storage/sqlite_pref_store.h"

namespace {

using e2e::FindInDump;
using e2e::Sandbox;

// The world is up once its settings button is there; the loading bar then fills within a
// second and goes.
const char* kWaitForWorld =
    "wait-until-object btn_to_avatar 600\n"
    "wait 90\n";

TEST(BootFlow, StartsInTheWorldAndSendsTheVisitSummary) {
    Sandbox box;
    auto run = box.Play(std::string(kWaitForWorld) + "dump " + box.File("tree.json") + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto tree = box.Json("tree.json");
    std::vector<std::string> scenes;
    for (auto& s : tree["scenes"]) scenes.push_back(s["name"]);
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "scene_world"), scenes.end());
    EXPECT_NE(FindInDump(tree, "btn_setting"), nullptr);
    // This ties the fixed wait in kWaitForWorld to its purpose: if the bar took longer than those
    // 90 frames, the scripts here would tap while it is still up.
    EXPECT_EQ(FindInDump(tree, "TavoProgressBar"), nullptr);

    auto records = box.Analytics();
    auto start = std::find_if(records.begin(), records.end(), [](const nlohmann::ordered_json& r) {
        return r.value("name", "") == "StartGame";
    });
    ASSERT_NE(start, records.end());
    std::vector<std::string> keys;
    // The JSON type is ordered, so items() gives the parameters in the order they were written,
    // and the comparison below checks order as well as names.
    for (auto& [k, v] : (*start)["parameters"].items()) {
        keys.push_back(k);
        EXPECT_TRUE(v.is_number_integer()) << k;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"visit", "click", "reward", "video", "Interstitial",
                                              "screenshot", "rateus", "avatar"}));
    EXPECT_EQ((*start)["parameters"]["visit"], 1);  // this start already counted

    // The second start counts again.
    run = box.Play(std::string(kWaitForWorld) + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int visits = 0;
    // The loop keeps overwriting the value, so it ends with the newest StartGame record whether or
    // not the first run's records are still in the list.
    for (auto& r : box.Analytics()) {
        if (r.value("name", "") == "StartGame") visits = r["parameters"]["visit"];
    }
    EXPECT_EQ(visits, 2);
}

TEST(BootFlow, EscapeAsksBeforeQuitting) {
    Sandbox box;
    // One run covers both answers: cancel must remove the box and leave the game running, so that
    // a second escape can ask again, and OK must end it. The script has no quit of its own, so the
    // exit has to come from the OK button.
    auto run = box.Play(std::string(kWaitForWorld) +
                        "key escape\n"
                        "wait-until-object TavoMessageBox 30\n"
                        "dump " +
                        box.File("asked.json") +
                        "\n"
                        "tap-object btn_cancel\n"
                        "wait 10\n"
                        "dump " +
                        box.File("kept.json") +
                        "\n"
                        "key escape\n"
                        "wait-until-object TavoMessageBox 30\n"
                        "tap-object btn_ok\n"
                        "wait 30\n"
                        "dump " +
                        box.File("too_late.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto asked = box.Json("asked.json");
    const auto* msg = FindInDump(asked, "txt_msg");
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ((*msg)["text"], "Do you want to exit?");
    const auto* title = FindInDump(asked, "txt_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "CONFIRM");
    EXPECT_EQ(FindInDump(box.Json("kept.json"), "TavoMessageBox"), nullptr);
    // OK quit the game before the last dump could run.
    EXPECT_FALSE(std::filesystem::exists(box.File("too_late.json")));
    auto records = box.Analytics();
    ASSERT_FALSE(records.empty());
    // The summary must be the very last record, so an event sent after it on the way out would
    // fail here. Its 8 parameters match the number of keys expected of StartGame above.
    EXPECT_EQ(records.back().value("name", ""), "QuitGame");
    EXPECT_EQ(records.back()["parameters"].size(), 8u);
}

TEST(BootFlow, SettingsTogglesPersistAcrossARestart) {
    Sandbox box;
    auto run = box.Play(std::string(kWaitForWorld) +
                        "tap-object btn_setting\n"
                        "wait-until-object popup_setting 30\n"
                        "tap-object toggle_bgm\n"
                        "tap-object toggle_vibration\n"
                        "wait 2\n"
                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    {
        // The app is declared before the store and so outlives it, and the block closes both
        // before the game starts again on the same folder.
        engine::App app;  // read the store the game left behind
        engine::SqlitePrefStore store(box.data());
        auto prefs = nlohmann::json::parse(store.GetString("SaveUserData"));
        EXPECT_EQ(prefs["m_setting_bgm"], false);
        // The script never taps a separate sound effects toggle: the single tap on toggle_bgm has
        // to switch off both this and m_setting_bgm.
        EXPECT_EQ(prefs["m_setting_soundFX"], false);
        EXPECT_EQ(prefs["m_setting_vibration"], false);
    }
    bool soundOff = false;
    for (auto& r : box.Analytics())
        soundOff = soundOff || r.value("name", "") == "ACT_Option_Sound_False";
    EXPECT_TRUE(soundOff);

    run = box.Play(std::string(kWaitForWorld) +
                   "tap-object btn_setting\n"
                   "wait-until-object popup_setting 30\n"
                   "wait 2\n"
                   "dump " +
                   box.File("second.json") +
                   "\n"
                   "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto second = box.Json("second.json");
    const auto* bgm = FindInDump(second, "toggle_bgm");
    ASSERT_NE(bgm, nullptr);
    // The popup has to show the stored choice too; a toggle drawn as on over a stored false would
    // pass the checks on the store but fail here.
    EXPECT_EQ((*bgm)["isOn"], false);
}

// A script that taps the settings button the moment it exists waits, as a player would,
// for the loading picture and the fade to go, and then the settings open.
TEST(BootFlow, TappingSettingsRightAfterBootWaitsForTheLoadingPicture) {
    Sandbox box;
    auto run = box.Play(
        "tap-object btn_setting\n"
        "wait-until-object popup_setting 30\n"
        "expect popup_setting active true\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // With a short limit the same tap names what covers the button.
    run = box.Play("tap-object btn_setting 20\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script line 1: tap-object btn_setting: covered by loading_cover "
                              "after 20 frames"),
              std::string::npos)
        << run.output;
    // Once the picture is gone the fade still covers everything.
    run = box.Play("wait-until-object btn_setting\nwait 60\ntap-object btn_setting 5\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script line 3: tap-object btn_setting: covered by CameraFade after "
                              "5 frames"),
              std::string::npos)
        << run.output;
}

TEST(BootFlow, WaitUntilIdleOutlastsTheSceneChange) {
    Sandbox box;
    // This run is meant to fail at its second line. Reaching that line shows the idle wait ended,
    // and finding no active bar there shows it did not end too early.
    auto run = box.Play(
        "wait-until-idle\n"
        "expect TavoProgressBar active true\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script line 2: expect TavoProgressBar active true: no active "
                              "object of that name"),
              std::string::npos)
        << run.output;
    // Thirty frames are too few for the start to finish, so the wait gives up and must name what
    // is still busy, here the loading bar.
    run = box.Play("wait-until-idle 30\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script line 1: wait-until-idle: still busy after 30 frames: "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("TavoProgressBar (loading)"), std::string::npos) << run.output;
    // Idle means the settings open at the first tap, with no wait left to cover.
    run =
        box.Play("wait-until-idle\ntap-object btn_setting 3\nwait-until-object popup_setting 10\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
