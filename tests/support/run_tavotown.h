#pragma once
// Runs the game's executable (TAVOTOWN_PATH, set by the test's build) with a command line and
// answers its exit code and everything it printed; or starts it and leaves it running, for
// tests that signal it.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

extern char** environ;

namespace testsupport {

struct ProcessRun {
    int exitCode = -1;  // -1 when it could not start or did not exit by itself
    std::string output;
};

// `environment` goes before the executable, as `env` arguments: "env -u DISPLAY".
inline ProcessRun RunTavotown(const std::string& args, const std::string& environment = "") {
    const std::string cmd = environment + " " + std::string(TAVOTOWN_PATH) + " " + args + " 2>&1";
    ProcessRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    const int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The game started in the background, its output going to `outputFile`. Killed if the test
// leaves it running.
class RunningTavotown {
public:
    RunningTavotown(const std::string& args, const std::string& outputFile) {
        const std::string cmd =
            "exec " + std::string(TAVOTOWN_PATH) + " " + args + " >" + outputFile + " 2>&1";
        const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
    }
    ~RunningTavotown() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    RunningTavotown(const RunningTavotown&) = delete;
    RunningTavotown& operator=(const RunningTavotown&) = delete;

    bool started() const { return pid_ > 0; }
    bool Signal(int signal) const { return pid_ > 0 && ::kill(pid_, signal) == 0; }

    // The exit code once it exits by itself within `limit`, else -1 (still running, or ended
    // by a signal). Only a guard against a hung run, not a speed check.
    int WaitForExit(std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (done < 0 || std::chrono::steady_clock::now() > until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace testsupport
