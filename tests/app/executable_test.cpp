// The real executable, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct ProcessResult {
    int exitCode;
    std::string output;
};

ProcessResult RunTavotown(const std::string& args) {
    std::string cmd = std::string(TAVOTOWN_PATH) + " " + args + " 2>&1";
    ProcessResult run{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Executable, HeadlessFramesExitClean) {
    ProcessResult r = RunTavotown("--headless --frames 120");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(Executable, BadArgumentPrintsUsageAndExits2) {
    ProcessResult r = RunTavotown("--headless --frames");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("usage: tavotown"), std::string::npos) << r.output;
}

// A folder of its own per test, since tests run in parallel.
struct Sandbox {
    std::filesystem::path dir;
    Sandbox() {
        dir = std::filesystem::temp_directory_path() /
              ("tavo_exe_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Sandbox() { std::filesystem::remove_all(dir); }
    std::string Script(const std::string& text) const {
        auto file = dir / "script.txt";
        std::ofstream(file) << text;
        return file.string();
    }
    std::string Args(const std::string& script) const {
        return "--headless --data-dir " + (dir / "data").string() + " --script " + Script(script);
    }
};

TEST(Executable, WaitUntilObjectFailsAfterItsLimit) {
    Sandbox box;
    ProcessResult r = RunTavotown(box.Args("wait 2\nwait-until-object nowhere 5\nquit\n"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("script line 2: wait-until-object nowhere: no active object after 5 "
                            "frames"),
              std::string::npos)
        << r.output;
}

TEST(Executable, BadScriptIsRefusedBeforeTheGameStarts) {
    Sandbox box;
    ProcessResult r = RunTavotown(box.Args("wait 1\nfly away\n"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("line 2: unknown command 'fly'"), std::string::npos) << r.output;
}

TEST(Executable, DumpAndScreenshotWriteTheirFiles) {
    Sandbox box;
    auto dump = box.dir / "tree.json";
    auto shot = box.dir / "shot.png";
    ProcessResult r = RunTavotown(box.Args("wait-until-object main\ndump " + dump.string() +
                                           "\nscreenshot " + shot.string() + "\n"));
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
