/*
 * Checks how the command line becomes options, through a helper that puts a program name in front
 * of the arguments as a shell would. A result holds either options or an error text, so the tests
 * look at the options before reading through them. One case sets the options together, one passes
 * none to pin the defaults, and one runs a table of refusals.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tavotown");
    // The count includes the program name, so Parse({}) passes 1. No null pointer follows the last
    // argument, unlike main's argv.
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EveryOptionIsRead) {
    auto r = Parse({"--headless", "--size", "1080x1920", "--frames", "120", "--script", "s.txt",
                    "--data-dir", "/tmp/d", "--resources", "res", "--ads", "never.json",
                    "--gallery-permission", "denied", "--log", "--fixed-dt", "0.05", "--scene",
                    "ui_gallery", "--trace-start", "start.txt"});
    ASSERT_TRUE(r.options) << r.error;
    const app::CommandLine& c = *r.options;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.width, 1080);
    EXPECT_EQ(c.height, 1920);
    EXPECT_EQ(c.frames, 120);
    EXPECT_EQ(c.script, "s.txt");
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.resourcesDir, "res");
    EXPECT_EQ(c.adsFile, "never.json");
    EXPECT_FALSE(c.galleryPermissionGranted);
    EXPECT_TRUE(c.log);
    EXPECT_DOUBLE_EQ(c.fixedDt, 0.05);
    EXPECT_EQ(c.scene, "ui_gallery");
    EXPECT_EQ(c.traceStart, "start.txt");
}

TEST(CommandLine, DefaultsAreAWindowAtReferenceSize) {
    auto r = Parse({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->width, 1280);
    EXPECT_EQ(r.options->height, 720);
    EXPECT_EQ(r.options->frames, -1);
    EXPECT_TRUE(r.options->galleryPermissionGranted);
    EXPECT_DOUBLE_EQ(r.options->fixedDt, 1.0 / 60.0);
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
    // The rows cover absent, empty, partial, zero and half-numeric values. "nan" needs its own row
    // because it compares false with everything, so a `<= 0` check alone would accept it.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},
        {"--size"},
        {"--size", "1280"},
        {"--size", "0x720"},
        {"--size", "12a0x720"},
        {"--frames", "-3"},
        {"--frames", "ten"},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "nan"},
        {"--gallery-permission", "maybe"},
        {"--script"},
        {"--script", ""},
        {"--trace-start"},
    };
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}

}  // namespace
