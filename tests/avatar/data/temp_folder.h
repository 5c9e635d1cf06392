#pragma once
// A folder of one test's own under the system's temporary folder, removed afterwards, with
// small writers for the files a resource folder holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/png_codec.h"

namespace avdata {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() /
                ("tavo_avdata_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // `file` relative to the folder, extension included; folders are made.
    void Write(const std::string& file, std::string_view contents) const {
        auto full = path_ / file;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << contents;
    }
    // A small opaque PNG of one colour.
    void WritePng(const std::string& file, int width = 2, int height = 2) const {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(width * height) * 4, 255);
        auto png = engine::EncodePNG(width, height, rgba, engine::RowOrder::TopFirst);
        ASSERT_FALSE(png.empty());
        Write(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(path_ / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace avdata
