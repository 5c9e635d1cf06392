/*
 * Gives the snapshot file tests an app whose `Folders` point at a temporary folder, plus a log
 * sink they can search. The path helpers build on `Folders::Current()`, so they need the
 * constructor's registration. Tests compare what `AvatarSnap` did with what `ReadAll` finds on
 * disk, or plant their own bytes first with `WriteRaw`.
 */
#pragma once
// An App with its own data folder and a log tests can read; no renderer (the file operations
// and the crop need none).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "avatar/snap/avatar_snap.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/storage/folders.h"
#include "tests/support/temp_folder.h"

namespace snaptest {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Texture2D;

class SnapFilesFixture : public ::testing::Test {
protected:
    SnapFilesFixture() {
        log = std::make_shared<engine::CaptureSink>();
        app.log().AddSink(log, true);
        app.Add<engine::Folders>(std::make_unique<engine::Folders>(temp.path()));
    }

    fs::path avatars() const { return engine::Folders::Current()->persistentData() / "Avatars"; }
    fs::path fileOf(const std::string& name) const { return avatars() / name; }

    static std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
        auto t = std::make_shared<Texture2D>(w, h);
        t->Fill(c);
        return t;
    }

    // Stream-buffer iterators copy each byte as it is, whitespace included; a file that cannot be
    // opened gives an empty vector.
    static std::vector<std::uint8_t> ReadAll(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        fs::create_directories(avatars());
        std::ofstream out(fileOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Declared before `app`, so it is destroyed after the app whose folders use its path.
    testsupport::TempFolder temp{"tavo-snap"};
    engine::App app;
    std::shared_ptr<engine::CaptureSink> log;
};

}  // namespace snaptest
