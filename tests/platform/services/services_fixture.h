#pragma once
// Shared by the service tests: a private temporary folder, an App with an in-memory preference
// store and a log the test can read, and helpers for JSON-lines files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "tests/support/temp_folder.h"
#include "platform/storage/memory_pref_store.h"

namespace services_test {

namespace fs = std::filesystem;
// Ordered, so a test sees members in the order they were written.
using json = nlohmann::ordered_json;

// A unique folder per test.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("tavo-services") {}
};

// Every line of a JSON-lines file, parsed; a line that does not parse fails the test.
inline std::vector<json> ReadJsonLines(const fs::path& file) {
    std::vector<json> out;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        try {
            out.push_back(json::parse(line));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unparsable line in " << file << ": " << line;
        }
    }
    return out;
}

inline std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        app.log().SetEnabled(false);
        app.log().AddSink(sink, true);
        store = &app.Add<engine::PrefStore>(std::make_unique<engine::MemoryPrefStore>());
    }

    TempFolder temp;
    engine::App app;
    std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
    engine::PrefStore* store = nullptr;
};

}  // namespace services_test
