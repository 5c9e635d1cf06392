// The real executable, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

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

}  // namespace
