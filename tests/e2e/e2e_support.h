#pragma once
// Runs the real executable headless on a script, in a folder of the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace e2e {

struct Run {
    int exitCode = -1;
    std::string output;
};

class Sandbox {
public:
    Sandbox() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tavo_e2e_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~Sandbox() { std::filesystem::remove_all(dir_); }

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path data() const { return dir_ / "data" / "data"; }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    // Plays `script` with the game's data under this folder; extra arguments go before it.
    Run Play(const std::string& script, const std::string& extra = "") const {
        std::string file = File("script_" + std::to_string(runs_++) + ".txt");
        std::ofstream(file) << script;
        std::string cmd = std::string(TAVOTOWN_PATH) + " --headless --data-dir " +
                          (dir_ / "data").string() + " " + extra + " --script " + file + " 2>&1";
        Run run;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return run;
        char buf[512];
        while (fgets(buf, sizeof buf, p)) run.output += buf;
        int status = pclose(p);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    nlohmann::ordered_json Json(const std::string& name) const {
        std::ifstream in(dir_ / name);
        return nlohmann::ordered_json::parse(in, nullptr, false);
    }

    // Every analytics record, in order.
    std::vector<nlohmann::ordered_json> Analytics() const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

private:
    std::filesystem::path dir_;
    mutable int runs_ = 0;
};

// The first object of that name anywhere in a dump, or null.
inline const nlohmann::ordered_json* FindInDump(const nlohmann::ordered_json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"scenes", "objects", "children"}) {
        if (!node.is_object() || !node.contains(key)) continue;
        for (const auto& child : node[key]) {
            if (const auto* hit = FindInDump(child, name)) return hit;
        }
    }
    return nullptr;
}

}  // namespace e2e
