#pragma once
// Runs the game's executable (TAVOTOWN_PATH, set by the test's build) with a command line and
// answers its exit code and everything it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct ProcessRun {
    int exitCode = -1;  // -1 when it could not start or did not exit by itself
    std::string output;
};

inline ProcessRun RunTavotown(const std::string& args) {
    const std::string cmd = std::string(TAVOTOWN_PATH) + " " + args + " 2>&1";
    ProcessRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    const int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
