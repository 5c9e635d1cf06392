#pragma once
// A test's own folder of packaged resources: small writers for the files such a folder holds,
// and a reader for what a test wrote into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/png_codec.h"
#include "tests/support/temp_folder.h"

namespace testsupport {

class ResourceFolder : public TempFolder {
public:
    using TempFolder::TempFolder;

    // `file` relative to the folder, extension included; folders are made.
    void Write(const std::string& file, std::string_view contents) const {
        auto full = path() / file;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << contents;
    }
    // An opaque white PNG, ready to be tinted.
    void WritePng(const std::string& file, int width = 2, int height = 2) const {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(width * height) * 4, 255);
        auto png = engine::EncodePNG(width, height, rgba, engine::RowOrder::TopFirst);
        ASSERT_FALSE(png.empty());
        Write(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(path() / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace testsupport
