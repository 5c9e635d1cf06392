// Screenshots, the gallery and sharing, played by the real game: captures saved in both
// aspects and compared with the screen they were taken from, the rate-us request after the
// first save and an interstitial after later ones, a double share press, a refused
// permission and a pictures folder that cannot be written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "platform/render/png_codec.h"
#include "platform/storage/sqlite_pref_store.h"

namespace screenshot_e2e {
namespace {

using e2e::FindInDump;
using e2e::Sandbox;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    const std::uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

Picture Load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Picture p;
    std::string error;
    if (!engine::DecodePNG(png, p.w, p.h, p.rgba, engine::RowOrder::TopFirst, error)) p = {};
    return p;
}

fs::path Album(const Sandbox& box) {
    return box.dir() / "data" / "pictures" / "Tavo Town Captures";
}

std::vector<fs::path> Saved(const Sandbox& box) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Album(box), ec)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

Json UserData(const Sandbox& box) {
    engine::SqlitePrefStore store(box.data());
    const std::string text = store.GetString("SaveUserData", "");
    return text.empty() ? Json::object() : Json::parse(text);
}

bool HasKey(const Sandbox& box, const std::string& key) {
    engine::SqlitePrefStore store(box.data());
    return store.HasKey(key);
}

std::vector<Json> Shares(const Sandbox& box) {
    std::vector<Json> out;
    std::ifstream in(box.data() / "shares.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

bool Active(const Json& dump, const std::string& name) {
    const Json* node = FindInDump(dump, name);
    return node && node->value("active", false);
}

// Any label of the dump whose text holds `words`.
bool ShowsText(const Json& node, const std::string& words) {
    if (node.is_object() && node.contains("text") &&
        node["text"].get<std::string>().find(words) != std::string::npos && node.value("active", true))
        return true;
    for (const char* key : {"scenes", "objects", "children"}) {
        if (!node.is_object() || !node.contains(key)) continue;
        for (const auto& child : node[key])
            if (ShowsText(child, words)) return true;
    }
    return false;
}

int Differs(const std::uint8_t* a, const std::uint8_t* b) {
    int d = 0;
    for (int i = 0; i < 3; ++i) d += std::abs(int(a[i]) - int(b[i]));
    return d;
}

// Part of the capture against the screen it was taken from, the capture's left edge `ox`
// pixels into the screen and its top `oy` down: pixels that differ by more than a rounding
// step. `area` (x0, y0, x1, y1 in the capture) keeps to the town, clear of the buttons.
struct Area {
    int x0, y0, x1, y1;
};

int Mismatches(const Picture& capture, const Picture& screen, int ox, int oy, Area area) {
    if (area.x1 > capture.w || area.y1 > capture.h || area.x1 + ox > screen.w ||
        area.y1 + oy > screen.h)
        return -1;  // the area leaves a picture
    int bad = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x)
            bad += Differs(capture.at(x, y), screen.at(x + ox, y + oy)) > 6;
    }
    return bad;
}

// Where the screenshot button's centre is on the screen (the dump's rect: x, y, w, h).
std::pair<int, int> CentreOf(const Json& dump, const std::string& name) {
    const Json* node = FindInDump(dump, name);
    if (!node) return {-1, -1};
    const auto& r = (*node)["rect"];
    return {int(r[0].get<double>() + r[2].get<double>() / 2),
            int(r[1].get<double>() + r[3].get<double>() / 2)};
}

const char* kWaitForTown =
    "wait-until-object btn_screenshot 600\n"
    "wait-until-idle\n";

TEST(ScreenShots, WideCapturesAreSavedInBothAspectsAsTheTownLooksWithoutTheButtons) {
    Sandbox box;
    auto run = box.Play(std::string(kWaitForTown) +
                        "dump " + box.File("town.json") + "\n"
                        "screenshot " + box.File("wide_screen.png") + "\n"
                        "tap-object btn_screenshot\n"
                        "wait-until-object screenshot_window\n"
                        "wait-until-idle\n"
                        "tap-object btn_save_gallery\n"
                        "wait-until-object popup_rateus 30000\n"
                        "wait-until-idle\n"
                        "dump " + box.File("rateus.json") + "\n"
                        "tap-object btn_rateus_close\n"
                        "wait-until-idle\n"
                        // The aspect chosen in one window holds for the next captures.
                        "tap-object btn_screenshot\n"
                        "wait-until-object screenshot_window\n"
                        "tap-object btn_toggle_aspect\n"
                        "tap-object btn_close_window\n"
                        "wait-until-idle\n"
                        "screenshot " + box.File("square_screen.png") + "\n"
                        "tap-object btn_screenshot\n"
                        "wait-until-object screenshot_window\n"
                        "wait-until-idle\n"
                        "tap-object btn_save_gallery\n"
                        "wait-until-object ad_interstitial 30000\n"
                        "tap-object ad_close\n"
                        "wait-until-idle\n"
                        "dump " + box.File("end.json") + "\n"
                        "quit\n",
                        "--size 1280x720");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::vector<fs::path> saved = Saved(box);
    ASSERT_EQ(saved.size(), 2u);
    for (const fs::path& file : saved) {
        const std::string name = file.filename().string();
        EXPECT_EQ(name.rfind("Tavo Town_Capture", 0), 0u) << name;
        EXPECT_EQ(name.size(), std::string("Tavo Town_Capture1_2024-05-01_09-03-07.png").size())
            << name;
    }
    const Picture wide = Load(saved[0]);
    const Picture square = Load(saved[1]);
    ASSERT_EQ(wide.w, 1280);
    ASSERT_EQ(wide.h, 720);
    ASSERT_EQ(square.w, 720);
    ASSERT_EQ(square.h, 720);

    const Picture wideScreen = Load(box.dir() / "wide_screen.png");
    const Picture squareScreen = Load(box.dir() / "square_screen.png");
    ASSERT_EQ(wideScreen.w, 1280);
    ASSERT_EQ(squareScreen.w, 1280);
    // At 1280 x 720 the town between the side buttons, the guide and the sticker strip.
    EXPECT_EQ(Mismatches(wide, wideScreen, 0, 0, {420, 290, 1000, 560}), 0);
    EXPECT_EQ(Mismatches(square, squareScreen, 280, 0, {140, 290, 720, 560}), 0);
    // The button is on the screen but not in the picture.
    const auto [bx, by] = CentreOf(box.Json("town.json"), "btn_screenshot");
    ASSERT_GE(bx, 0);
    EXPECT_GT(Differs(wide.at(bx, by), wideScreen.at(bx, by)), 30);

    // The first save asked for a rating, without an advert; the second showed one.
    const Json rateus = box.Json("rateus.json");
    EXPECT_TRUE(Active(rateus, "popup_rateus"));
    EXPECT_FALSE(Active(rateus, "ad_interstitial"));
    EXPECT_FALSE(Active(rateus, "screenshot_window"));
    EXPECT_TRUE(HasKey(box, "RateUs"));
    EXPECT_FALSE(Active(box.Json("end.json"), "popup_rateus"));
    EXPECT_EQ(UserData(box).value("debug_count_screenshot", -1), 2);
}

TEST(ScreenShots, ATallScreenCapturesItsWidthSquareInTheSquareAspect) {
    Sandbox box;
    auto run = box.Play(std::string(kWaitForTown) +
                        "tap-object btn_screenshot\n"
                        "wait-until-object screenshot_window\n"
                        "tap-object btn_toggle_aspect\n"
                        "tap-object btn_close_window\n"
                        "wait-until-idle\n"
                        "screenshot " + box.File("screen.png") + "\n"
                        "tap-object btn_screenshot\n"
                        "wait-until-object screenshot_window\n"
                        "wait-until-idle\n"
                        "tap-object btn_save_gallery\n"
                        "wait-until-object popup_rateus 30000\n"
                        "quit\n",
                        "--size 1080x1920");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<fs::path> saved = Saved(box);
    ASSERT_EQ(saved.size(), 1u);
    const Picture square = Load(saved[0]);
    ASSERT_EQ(square.w, 1080);
    ASSERT_EQ(square.h, 1080);
    // Rows 420 to 1499 from the bottom are rows 420 to 1499 from the top too; the area keeps
    // clear of the next-town arrow and the share button.
    EXPECT_EQ(Mismatches(square, Load(box.dir() / "screen.png"), 0, 420, {160, 100, 660, 980}), 0);
}

TEST(ScreenShots, TwoQuickSharePressesShareOnceAndCountTwice) {
    Sandbox box;
    auto run = box.Play(std::string(kWaitForTown) +
                        "tap-object btn_share\n"
                        "tap-object btn_share\n"
                        "wait-until-idle 30000\n"
                        "quit\n",
                        "--size 1280x720");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Json> shares = Shares(box);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["subject"], "Tavo Town");
    ASSERT_EQ(shares[0]["files"].size(), 1u);
    const fs::path file = shares[0]["files"][0].get<std::string>();
    EXPECT_EQ(file, box.dir() / "data" / "cache" / "shared img.png");
    const Picture shared = Load(file);
    EXPECT_EQ(shared.w, 1280);
    EXPECT_EQ(shared.h, 720);
    EXPECT_EQ(UserData(box).value("debug_count_takeshare", -1), 2);
}

// A save that cannot happen tells the player why and changes nothing; the game plays on.
struct RefusedCase {
    const char* name;
    const char* extra;
    bool picturesIsAFile;  // a pictures folder that cannot be written, even by root
    const char* says;
};

class RefusedSave : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSave, TellsThePlayerAndWritesNothing) {
    const RefusedCase& c = GetParam();
    Sandbox box;
    if (c.picturesIsAFile) {
        fs::create_directories(box.dir() / "data");
        std::ofstream(box.dir() / "data" / "pictures") << "keep";
    }
    auto run = box.Play(std::string(kWaitForTown) +
                        "tap-object btn_screenshot\n"
                        "wait-until-object screenshot_window\n"
                        "tap-object btn_save_gallery\n"
                        "wait-until-object btn_ok 30000\n"
                        "dump " + box.File("told.json") + "\n"
                        "tap-object btn_ok\n"
                        "wait-until-idle\n"
                        "dump " + box.File("after.json") + "\n"
                        "tap-object btn_share\n"
                        "wait-until-idle 30000\n"
                        "quit\n",
                        std::string("--size 1280x720 ") + c.extra);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json told = box.Json("told.json");
    EXPECT_TRUE(ShowsText(told, "FAILED"));
    EXPECT_TRUE(ShowsText(told, c.says));
    EXPECT_FALSE(Active(told, "popup_rateus"));
    EXPECT_FALSE(Active(box.Json("after.json"), "screenshot_window"));
    EXPECT_TRUE(Saved(box).empty());
    const Json user = UserData(box);
    EXPECT_EQ(user.value("debug_count_screenshot", -1), 0);
    EXPECT_GE(user.value("debug_count_visit", 0), 1);
    EXPECT_FALSE(HasKey(box, "RateUs"));
    if (c.picturesIsAFile) {
        std::ifstream in(box.dir() / "data" / "pictures");
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep");
    }
    EXPECT_EQ(Shares(box).size(), 1u);  // sharing still works
}

INSTANTIATE_TEST_SUITE_P(
    ScreenShots, RefusedSave,
    ::testing::Values(RefusedCase{"PermissionRefused", "--gallery-permission denied", false,
                                  "may not save pictures"},
                      RefusedCase{"PicturesFolderNotWritable", "", true, "pictures folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screenshot_e2e
