// The tool as the build and a reviewer use it: repeatable output and its command line.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/tools/assetgen_support.h"

namespace assetgen_test {
namespace {

namespace fs = std::filesystem;

// The setup test's run (ASSETGEN_OUT) is the first run of each pair below: drawing every picture
// again takes seconds.
const fs::path kFirstRun = ASSETGEN_OUT;

// A folder holding what the first run wrote, for a rerun to write into.
void CopyFirstRun(const fs::path& to) {
    fs::copy(kFirstRun, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST(AssetgenRun, TwoRunsWriteIdenticalFiles) {
    ASSERT_TRUE(fs::is_regular_file(kFirstRun / "audio.json")) << "no assetgen run in " << kFirstRun;
    TempDir b;
    ASSERT_EQ(runAssetgen("--out \"" + b.path().string() + "\""), 0);
    const std::vector<std::string> files = listFiles(kFirstRun);
    ASSERT_EQ(files, listFiles(b.path()));
    EXPECT_GT(files.size(), 50u);
    for (const std::string& file : files) {
        EXPECT_TRUE(readBytes(kFirstRun / file) == readBytes(b.path() / file)) << file << " differs";
    }
}

TEST(AssetgenRun, RerunIntoAFilledFolderRewritesTheSameBytes) {
    TempDir dir;
    CopyFirstRun(dir.path());
    // A picture of its own and an atlas page: both come out byte for byte again.
    const auto before = readBytes(dir.path() / "ui/btn_danger.png");
    const auto page = readBytes(dir.path() / "atlas/ui/world_0.png");
    const auto audio = readBytes(dir.path() / "audio.json");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(page.empty());
    ASSERT_EQ(runAssetgen("--out \"" + dir.path().string() + "\""), 0);
    EXPECT_EQ(before, readBytes(dir.path() / "ui/btn_danger.png"));
    EXPECT_EQ(page, readBytes(dir.path() / "atlas/ui/world_0.png"));
    EXPECT_EQ(audio, readBytes(dir.path() / "audio.json"));
}

TEST(AssetgenRun, RerunDropsSpriteSettingsThatNoLongerApply) {
    TempDir dir;
    CopyFirstRun(dir.path());
    // The pressed round button is centred and a picture of its own, so it has no settings; a
    // stale file would move its pivot.
    const fs::path stale = dir.path() / "ui/btn_round_pressed.sprite.json";
    ASSERT_FALSE(fs::exists(stale));
    std::ofstream(stale) << R"({"pivot": [0.1, 0.9]})";
    ASSERT_EQ(runAssetgen("--out \"" + dir.path().string() + "\""), 0);
    EXPECT_FALSE(fs::exists(stale));
}

TEST(AssetgenRun, ContactSheetAloneWritesOnePictureAndNoResources) {
    TempDir dir;
    const fs::path sheet = dir.path() / "sheet.png";
    ASSERT_EQ(runAssetgen("--contact-sheet \"" + sheet.string() + "\""), 0);
    EXPECT_EQ(listFiles(dir.path()), std::vector<std::string>{"sheet.png"});
    cairo_surface_t* png = cairo_image_surface_create_from_png(sheet.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // Dozens of labelled thumbnails need a large sheet.
    EXPECT_GT(cairo_image_surface_get_width(png), 1000);
    EXPECT_GT(cairo_image_surface_get_height(png), 1000);
    cairo_surface_destroy(png);
}

TEST(AssetgenRun, TownSheetsAreOnePicturePerTownAndNoResources) {
    TempDir dir;
    ASSERT_EQ(runAssetgen("--town-sheet \"" + dir.path().string() + "\""), 0);
    std::vector<std::string> expected;
    for (int town = 1; town <= 20; ++town) {
        char name[32];
        std::snprintf(name, sizeof name, "town_world_%03d.png", town);
        expected.push_back(name);
    }
    ASSERT_EQ(listFiles(dir.path()), expected);
    for (const std::string& file : expected) {
        cairo_surface_t* png = cairo_image_surface_create_from_png((dir.path() / file).c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
        // The first-visit preview alone is over a thousand pixels wide.
        EXPECT_GT(cairo_image_surface_get_width(png), 1000) << file;
        cairo_surface_destroy(png);
    }
}

TEST(AssetgenRun, BadCommandLinesAreRejectedWithUsage) {
    for (const char* args : {"", "--out", "--bogus x", "--contact-sheet", "--town-sheet"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(runAssetgen(std::string(args) + " 2>/dev/null"), 2);
    }
}

}  // namespace
}  // namespace assetgen_test
