#pragma once
// Runs the real executable headless on a script, in a folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_tavotown.h"

namespace e2e {

using Run = testsupport::ProcessRun;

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
        return testsupport::RunTavotown("--headless --data-dir " + (dir_ / "data").string() + " " +
                                        extra + " --script " + file);
    }

    // Starts the game headless with no script and no frame limit; it runs until told to stop.
    testsupport::RunningTavotown Start(const std::string& extra = "") const {
        return testsupport::RunningTavotown(
            "--headless --data-dir " + (dir_ / "data").string() + " " + extra, File("output.txt"));
    }
    // What a started game printed so far.
    std::string Output() const { return Text(dir_ / "output.txt"); }

    // Waits until the analytics file holds an event of that name (a started game's sign of
    // life); false after `limit`, which only guards against a game that never gets there.
    bool WaitForAnalyticsEvent(const std::string& name, std::chrono::seconds limit) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        const std::string quoted = "\"" + name + "\"";
        while (std::chrono::steady_clock::now() < until) {
            // Read as text: the game may be half way through writing a line.
            if (Text(data() / "analytics.jsonl").find(quoted) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    nlohmann::ordered_json Json(const std::string& name) const {
        std::ifstream in(dir_ / name);
        return nlohmann::ordered_json::parse(in, nullptr, false);
    }

    // Every analytics record, in order.
    std::vector<nlohmann::ordered_json> Analytics() const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

private:
    static std::string Text(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    std::filesystem::path dir_;
    mutable int runs_ = 0;
};

// The first object of that name anywhere in a dump, or null.
inline const nlohmann::ordered_json* FindInDump(const nlohmann::ordered_json& node,
                                                const std::string& name) {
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
