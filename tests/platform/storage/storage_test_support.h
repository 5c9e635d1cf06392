#pragma once
// Shared by the storage tests: a private temporary folder per test, byte-exact file helpers and
// an App whose log the test can read.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "tests/support/temp_folder.h"

namespace storage_test {

namespace fs = std::filesystem;

// A unique folder per test.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("tavo-storage") {}
};

inline std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Every file name in a folder, sorted, to show what was created or left behind.
inline std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An App whose log lines the test can inspect; nothing is printed.
struct LoggedApp {
    engine::App app;
    std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();

    LoggedApp() {
        app.log().SetEnabled(false);
        app.log().AddSink(sink, true);
    }

    int Errors() const {
        int n = 0;
        for (auto& l : sink->lines()) n += l.level == engine::LogLevel::Error;
        return n;
    }
    bool ErrorMentions(const std::string& part) const {
        for (auto& l : sink->lines()) {
            if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string AllText() const {
        std::string all;
        for (auto& l : sink->lines()) all += l.text + "\n";
        return all;
    }
};

}  // namespace storage_test
