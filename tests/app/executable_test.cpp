// The real executable, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/sqlite_pref_store.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/run_tavotown.h"

namespace {

using testsupport::ProcessRun;
using testsupport::RunTavotown;
using namespace std::chrono_literals;

// Lines of text, a last line without a newline counted too.
int CountLines(const std::string& text) {
    int lines = 0;
    for (size_t at = 0; at < text.size(); ++lines) {
        size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(Executable, HeadlessFramesExitClean) {
    ProcessRun r = RunTavotown("--headless --frames 120");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(Executable, BadArgumentPrintsUsageAndExits2) {
    ProcessRun r = RunTavotown("--headless --frames");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("usage: tavotown"), std::string::npos) << r.output;
}

TEST(Executable, WaitUntilObjectFailsAfterItsLimit) {
    e2e::Sandbox box;
    ProcessRun r = box.Play("wait 2\nwait-until-object nowhere 5\nquit\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("script line 2: wait-until-object nowhere: no active object after 5 "
                            "frames"),
              std::string::npos)
        << r.output;
}

TEST(Executable, BadScriptIsRefusedBeforeTheGameStarts) {
    e2e::Sandbox box;
    ProcessRun r = box.Play("wait 1\nfly away\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("line 2: unknown command 'fly'"), std::string::npos) << r.output;
}

// Scripts that cannot play are refused with one clear line, exit code 1, and nothing of the
// script's own bytes reaches the terminal unescaped.
TEST(Executable, ScriptsThatCannotPlayAreRefusedClearly) {
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"wait 1\n\x1b[2J\x1b]0;owned\x07\n", "unknown command '\\x1B[2J\\x1B]0;owned\\x07'"},
        {"wait-until-object \x1b[31mred 2\n", "wait-until-object \\x1B[31mred: no active object"},
        {"tap 1280 100\n", "tap 1280 100: off the screen (1280x720)"},
        {"press -1 5\n", "press -1 5: off the screen (1280x720)"},
        {"drag 10 10 10 900 3\n", "drag 10 900: off the screen (1280x720)"},
    };
    e2e::Sandbox box;
    for (const Case& c : cases) {
        ProcessRun r = box.Play(c.script, "--size 1280x720");
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find('\x07'), std::string::npos) << r.output;
    }
    // A folder is not a script, and a byte-order mark is not a command.
    ProcessRun folder = RunTavotown("--headless --script " + box.dir().string());
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.output.find("cannot read script " + box.dir().string() + ": it is a folder"),
              std::string::npos)
        << folder.output;
    EXPECT_EQ(box.Play("\xEF\xBB\xBFwait 1\nquit\n").exitCode, 0);
}

TEST(Executable, AScreenLargerThanTheGameCanDrawIsRefused) {
    for (const char* size : {"16384x16384", "8193x100"}) {
        ProcessRun r = RunTavotown(std::string("--headless --frames 1 --size ") + size);
        EXPECT_EQ(r.exitCode, 1) << size;
        EXPECT_NE(
            r.output.find(std::string("--size ") + size + " is larger than the game can draw"),
            std::string::npos)
            << r.output;
    }
}

// A resource folder without its art: the game still starts and runs, and says at start which
// folders are missing and, once each, what the first screen asked for and did not get.
TEST(Executable, MissingArtIsReportedAtStartAndTheGameRuns) {
    e2e::Sandbox box;
    const std::filesystem::path resources = box.dir() / "resources";
    std::filesystem::copy(TAVO_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(resources / "ui");
    ProcessRun r =
        box.Play("wait-until-idle\nwait 5\nquit\n", "--log --resources " + resources.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string folderLine = "the art folder " + (resources / "ui").string() + " is missing";
    EXPECT_NE(r.output.find(folderLine), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(folderLine), r.output.rfind(folderLine));
    const std::string missing = "ResourcesEx: missing resource 'ui/";
    const size_t at = r.output.find(missing);
    ASSERT_NE(at, std::string::npos) << r.output;
    const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
    EXPECT_EQ(r.output.find(line, at + 1), std::string::npos) << line;  // once, not per frame
}

TEST(Executable, DumpAndScreenshotWriteTheirFiles) {
    e2e::Sandbox box;
    const std::string dump = box.File("tree.json");
    const std::string shot = box.File("shot.png");
    ProcessRun r = box.Play("wait-until-object main\ndump " + dump + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["active_scene"], "boot");
    // Scenes in load order: the boot scene, then the scene of objects kept across changes,
    // where the game's root moved itself.
    ASSERT_GE(j["scenes"].size(), 2u);
    EXPECT_EQ(j["scenes"][0]["name"], "boot");
    const auto& kept = j["scenes"][1];
    EXPECT_EQ(kept["name"], "DontDestroyOnLoad");
    EXPECT_EQ(kept["objects"][0]["name"], "main");
    EXPECT_EQ(kept["objects"][0]["components"][0], "Transform");
    EXPECT_EQ(kept["objects"][0]["components"][1], "main");
    EXPECT_EQ(kept["objects"][0]["rect"], nlohmann::json::array({0, 0, 0, 0}));
    std::ifstream png(shot, std::ios::binary);
    char sig[8] = {};
    png.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

struct QuitSignalCase {
    const char* name;
    int signal;
};

class QuitSignal : public ::testing::TestWithParam<QuitSignalCase> {};

// A desktop logging out or Ctrl-C must end a run the way the player's quit does.
TEST_P(QuitSignal, RunsTheQuitStepsAndExitsClean) {
    e2e::Sandbox box;
    auto game = box.Start();
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(box.WaitForAnalyticsEvent("StartGame", 120s)) << box.Output();
    ASSERT_TRUE(game.Signal(GetParam().signal));
    ASSERT_EQ(game.WaitForExit(120s), 0) << box.Output();

    auto records = box.Analytics();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().value("name", ""), "QuitGame");
    // A store that was closed has folded its write-ahead log back into the file; a killed
    // game leaves the log behind.
    const auto store = box.data() / engine::SqlitePrefStore::kFileName;
    EXPECT_TRUE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(store.string() + "-wal"));
    engine::SqlitePrefStore prefs(box.data());
    EXPECT_NE(prefs.GetString("SaveUserData").find("\"debug_count_visit\":1"), std::string::npos)
        << prefs.GetString("SaveUserData");
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal,
                         ::testing::Values(QuitSignalCase{"Term", SIGTERM},
                                           QuitSignalCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoDisplayCase {
    const char* name;
    const char* environment;  // `env` arguments for the run
};

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

// Over SSH or in a container a window would open nowhere; the player is told what to do
// instead. The frame limit only keeps a run that opened no window from going on for ever.
TEST_P(NoDisplay, WindowedRunSaysToUseHeadlessAndExits2) {
    e2e::Sandbox box;
    ProcessRun r = RunTavotown("--frames 30 --data-dir " + (box.dir() / "data").string(),
                               GetParam().environment);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_EQ(CountLines(r.output), 1) << r.output;
    EXPECT_NE(r.output.find("tavotown: cannot open a window: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("use --headless"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    ::testing::Values(NoDisplayCase{"NoDisplayVariables",
                                    "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY"},
                      // A display number no X server on a test machine answers to.
                      NoDisplayCase{"DisplayNotThere",
                                    "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:64999"},
                      NoDisplayCase{"ChosenDriverCannotOpen",
                                    "env -u WAYLAND_DISPLAY -u DISPLAY SDL_VIDEODRIVER=x11"}),
    [](const auto& info) { return std::string(info.param.name); });

// A video driver the user names is theirs to choose, even one that draws nowhere.
TEST(Executable, WindowedRunOnAChosenOffscreenDriverStillRuns) {
    e2e::Sandbox box;
    ProcessRun r = RunTavotown("--frames 5 --data-dir " + (box.dir() / "data").string(),
                               "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
