// The real executable, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/support/run_tavotown.h"

namespace {

using testsupport::ProcessRun;
using testsupport::RunTavotown;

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

}  // namespace
