// The avatar flow played by the real game: from the town to the select screen, into the editor,
// dressing and recolouring, and out again by every way the editor offers; afterwards the
// player's store, the snapshot files and the usage events say what was kept.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "e2e_support.h"
#include "platform/core/app.h"
#include "platform/render/png_codec.h"
#include "platform/storage/sqlite_pref_store.h"

namespace avatar_flow_test {

using e2e::FindInDump;
using e2e::Sandbox;
using Json = nlohmann::ordered_json;

// Adverts that load at once and run for a second, so the flow stays short; the rewarded video
// may be closed at once (earning nothing), the plain video skipped after a fifth of a second.
const char* const kFastAds = R"({
  "seed": 1, "retry_seconds": 10,
  "banner": {"fill": "always", "load_seconds": 0.1, "show_seconds": 0.0,
             "close_after_seconds": -1.0, "skip_after_seconds": -1.0},
  "interstitial": {"fill": "always", "load_seconds": 0.1, "show_seconds": 0.0,
                   "close_after_seconds": 0.2, "skip_after_seconds": -1.0},
  "rewarded": {"fill": "always", "load_seconds": 0.1, "show_seconds": 1.0,
               "close_after_seconds": 0.0, "skip_after_seconds": -1.0},
  "video": {"fill": "always", "load_seconds": 0.1, "show_seconds": 1.0,
            "close_after_seconds": -1.0, "skip_after_seconds": 0.2},
  "reward_type": "coin", "reward_amount": 1, "banner_width": 640, "banner_height": 100
})";

// From the town through the select screen into the editor with a new avatar of `type`.
std::string ToNewAvatar(int type) {
    const std::string button = "btn_type_" + std::to_string(type);
    return "wait-until-object btn_to_avatar 600\n"
           "tap-object btn_to_avatar\n"
           "wait-until-object " +
           button + " 600\n" + "tap-object " + button +
           "\n"
           "tap-object btn_start\n"
           "wait-until-object btn_save 600\n"
           "wait-until-idle\n";
}

// Opens a part menu (scrolling the menu bar to it) and taps an item in it.
std::string Wear(const std::string& menu, const std::string& item) {
    return "scroll-to menu_" + menu + "\ntap-object menu_" + menu +
           "\nwait-until-idle\nscroll-to " + item + "\ntap-object " + item + "\nwait-until-idle\n";
}

// Home, answering the save question with `button`, and back in the town.
std::string Home(const char* button) {
    return std::string(
               "tap-object btn_home\nwait-until-object btn_ok 60\nexpect txt_msg text Do "
               "you want to save changes?\ntap-object ") +
           button + "\nwait-until-object btn_to_avatar 600\n";
}

// Runs the game on `script` with the fast adverts, on a small screen (the screens lay out the
// same on every size and a small one draws quickest); the script quits at its end. Without
// interstitials a plain video comes from the video network, whose video can be skipped.
e2e::Run PlayFast(const Sandbox& box, const std::string& script, bool interstitials = true) {
    std::string ads = kFastAds;
    if (!interstitials) {
        const std::string from = R"("interstitial": {"fill": "always")";
        ads.replace(ads.find(from), from.size(), R"("interstitial": {"fill": "never")");
    }
    std::ofstream(box.File("ads.json")) << ads;
    return box.Play(script + "quit\n", "--ads " + box.File("ads.json") + " --size 640x360");
}

// A table the game left in its preference store; none when it never wrote it.
std::optional<Json> Stored(const Sandbox& box, const std::string& key) {
    engine::App app;
    engine::SqlitePrefStore store(box.data());
    if (!store.HasKey(key)) return std::nullopt;
    return Json::parse(store.GetString(key));
}

// The slot's sprite name and colour as a record holds them ("name,r/g/b").
struct Slot {
    std::string sprite, colour;
};
Slot SlotOf(const Json& record, const char* field) {
    const std::string text =
        record.contains(field) && record[field].is_string() ? record[field].get<std::string>() : "";
    const auto comma = text.find(',');
    if (comma == std::string::npos) return {text, ""};
    return {text.substr(0, comma), text.substr(comma + 1)};
}

// A new avatar's default colour of a kind in the shipped set, as a record writes it.
std::string DefaultColour(int type, const char* member) {
    const auto set = std::filesystem::path(TAVOTOWN_PATH).parent_path() / "resources" /
                     ("res_avatar_00" + std::to_string(type) + ".asset.json");
    std::ifstream in(set);
    const std::string hex = Json::parse(in)[member];
    const int rgb = std::stoi(hex.substr(1), nullptr, 16);
    return std::to_string(rgb >> 16) + "/" + std::to_string((rgb >> 8) & 0xff) + "/" +
           std::to_string(rgb & 0xff);
}

std::filesystem::path Snapshot(const Sandbox& box, int aid) {
    return box.data() / "Avatars" / ("avatar_" + std::to_string(aid) + ".png");
}

// Whether the picture is cropped to what it shows: see-through on its outermost rows and
// columns, and something solid within the crop margin of every edge.
::testing::AssertionResult HugsItsPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    if (!engine::DecodePNG(bytes, w, h, rgba, engine::RowOrder::TopFirst, error))
        return ::testing::AssertionFailure() << file << ": " << error;
    auto alpha = [&](int x, int y) { return rgba[(size_t(y) * w + x) * 4 + 3]; };
    constexpr int kSolid = 77;  // above 0.3
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alpha(x, y) < kSolid) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return ::testing::AssertionFailure() << file << " shows nothing";
    if (left < 1 || top < 1 || right > w - 2 || bottom > h - 2 || left > 3 || top > 3 ||
        right < w - 4 || bottom < h - 4)
        return ::testing::AssertionFailure()
               << file << " " << w << "x" << h << " has its avatar at x " << left << ".." << right
               << ", y " << top << ".." << bottom;
    return ::testing::AssertionSuccess();
}

int Events(const Sandbox& box, const std::string& name) {
    int n = 0;
    for (const auto& r : box.Analytics()) n += r.value("name", "") == name;
    return n;
}

// The last QuitGame summary's counter of that name.
int QuitCounter(const Sandbox& box, const std::string& counter) {
    int value = -1;
    for (const auto& r : box.Analytics()) {
        if (r.value("name", "") == "QuitGame") value = r["parameters"][counter];
    }
    return value;
}

// Whether the dumped item shows the child (a badge, the worn mark).
bool Shows(const Json& tree, const std::string& item, const std::string& child) {
    const Json* node = FindInDump(tree, item);
    if (!node) return false;
    for (const auto& c : (*node)["children"]) {
        if (c["name"] == child && c["active"] == true) return true;
    }
    return false;
}

TEST(AvatarFlow, ANewAvatarDressedAndRecolouredIsSavedThroughHomeWithItsSnapshot) {
    Sandbox box;
    // The pants bring the second body; the outfit goes over them; a vest with no body of its
    // own takes the outfit off again and leaves the body the outfit was put on over.
    auto run = PlayFast(box, ToNewAvatar(2) + Wear("Hair", "item_hair_002") +
                                 "tap-object hue_area\nwait 2\n" +
                                 Wear("Pants", "item_body_002_pants_003") +
                                 Wear("BodySet", "item_body_002_bodyset_003") + "dump " +
                                 box.File("outfit.json") + "\n" + Wear("Shirt", "item_top_001") +
                                 "scroll-to menu_Skin\ntap-object menu_Skin\nwait-until-idle\n"
                                 "tap-object submenu_Skin/swatch_2\nwait 2\n" +
                                 Home("btn_ok") +
                                 "wait-until-object ad_interstitial 120\n"
                                 "tap-object ad_close\n"
                                 "wait-until-idle\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto table = Stored(box, "SaveAvatarData");
    ASSERT_TRUE(table) << "nothing saved";
    const Json& avatars = (*table)["avatarObjects"];
    ASSERT_EQ(avatars.size(), 1u) << avatars.dump();
    ASSERT_TRUE(avatars.contains("1")) << "the first avatar is aid 1: " << avatars.dump();
    const Json& record = avatars["1"];
    EXPECT_EQ(record["resources"], "res_avatar_002");
    EXPECT_EQ(SlotOf(record, "hair").sprite, "hair_002");
    EXPECT_NE(SlotOf(record, "hair").colour, DefaultColour(2, "m_color_hair"));
    // The body rules: the pants' body with its hands, the outfit worn and taken off again.
    EXPECT_TRUE(Shows(box.Json("outfit.json"), "item_body_002_bodyset_003", "mark_selected"));
    EXPECT_EQ(SlotOf(record, "pants").sprite, "body_002_pants_003");
    EXPECT_EQ(SlotOf(record, "body").sprite, "body_002");
    EXPECT_EQ(SlotOf(record, "attach_body").sprite, "attach_body_002");
    EXPECT_EQ(SlotOf(record, "top").sprite, "top_001");
    EXPECT_EQ(SlotOf(record, "bodyset").sprite, "") << record.dump();
    // The skin swatch coloured body and head alike, away from the set's skin.
    EXPECT_EQ(SlotOf(record, "body").colour, SlotOf(record, "head").colour);
    EXPECT_NE(SlotOf(record, "body").colour, DefaultColour(2, "m_color_body"));
    EXPECT_EQ(SlotOf(record, "eye").sprite, "eye_001");

    ASSERT_TRUE(std::filesystem::exists(Snapshot(box, 1)));
    EXPECT_TRUE(HugsItsPicture(Snapshot(box, 1)));
    EXPECT_EQ(Events(box, "ACT_SelectAvatar_2"), 1);
    // Leaving the editor brought an interstitial; home saved with no video.
    EXPECT_EQ(QuitCounter(box, "Interstitial"), 1);
    EXPECT_EQ(QuitCounter(box, "reward"), 0);
}

TEST(AvatarFlow, DiscardingAtHomeKeepsNothing) {
    Sandbox box;
    auto run = PlayFast(box, ToNewAvatar(1) + Wear("Hair", "item_hair_002") + Home("btn_cancel") +
                                 "wait-until-idle\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto table = Stored(box, "SaveAvatarData");
    EXPECT_TRUE(!table || (*table)["avatarObjects"].empty()) << table->dump();
    EXPECT_FALSE(std::filesystem::exists(box.data() / "Avatars"));
}

TEST(AvatarFlow, SavingTakesAFinishedRewardedVideoAClosedOneOrCancelSavesNothing) {
    Sandbox box;
    const std::string askToSave =
        "tap-object btn_save\nwait-until-object btn_ok 60\ntap-object btn_ok\n"
        "wait-until-object ad_rewarded 120\n";
    // Closed before the countdown ends: no reward and the editor stays open; asked again, the
    // player says no and leaves for the town without saving.
    auto run = PlayFast(box, ToNewAvatar(3) + Wear("Hair", "item_hair_002") + askToSave +
                                 "tap-object ad_close\n"
                                 "wait-until-object btn_ok 60\n"
                                 "expect txt_msg text Video is not available, please try again "
                                 "later\n"
                                 "tap-object btn_ok\nwait-until-idle\n"
                                 "expect btn_save active true\n"
                                 "tap-object btn_save\nwait-until-object btn_ok 60\n"
                                 "expect txt_msg text Watch an ad to save?\n"
                                 "tap-object btn_cancel\n"
                                 "wait-until-object btn_to_avatar 600\nwait-until-idle\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto closed = Stored(box, "SaveAvatarData");
    EXPECT_TRUE(!closed || (*closed)["avatarObjects"].empty()) << closed->dump();
    EXPECT_FALSE(std::filesystem::exists(box.data() / "Avatars"));

    // Watched to the end, the video saves and leaves for the town.
    run = PlayFast(box, ToNewAvatar(3) + Wear("Hair", "item_hair_002") + askToSave +
                            "wait-until-object ad_ring_done 200\n"
                            "tap-object ad_close\n"
                            "wait-until-object btn_to_avatar 600\n"
                            "wait-until-idle\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto table = Stored(box, "SaveAvatarData");
    ASSERT_TRUE(table);
    const Json& avatars = (*table)["avatarObjects"];
    ASSERT_EQ(avatars.size(), 1u) << avatars.dump();
    EXPECT_EQ(avatars["1"]["resources"], "res_avatar_003");
    EXPECT_EQ(SlotOf(avatars["1"], "hair").sprite, "hair_002");
    EXPECT_TRUE(HugsItsPicture(Snapshot(box, 1)));
}

TEST(AvatarFlow, ASkippedRewardedItemStaysLockedAndASkippedVideoItemUnlocksForGood) {
    Sandbox box;
    const std::string askForAd =
        "wait-until-object btn_ok 60\nexpect txt_msg text Watch video ad to get reward?\n"
        "tap-object btn_ok\n";
    auto run =
        PlayFast(box,
                 ToNewAvatar(2) + Wear("Hair", "item_hair_003") + askForAd +
                     "wait-until-object ad_rewarded 120\ntap-object ad_close\n"
                     "wait-until-object btn_ok 60\n"
                     "expect txt_msg text Video is not available, please try again later\n"
                     "tap-object btn_ok\nwait-until-idle\n"
                     "dump " +
                     box.File("hair.json") + "\n" + Wear("Mouth", "item_mouth_004") + askForAd +
                     "wait-until-object ad_skip 120\ntap-object ad_skip\n"
                     "wait-until-object btn_popup_close 120\ntap-object btn_popup_close\n"
                     "wait-until-idle\n"
                     "dump " +
                     box.File("mouth.json") + "\n",
                 false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json hair = box.Json("hair.json"), mouth = box.Json("mouth.json");
    EXPECT_TRUE(Shows(hair, "item_hair_003", "badge_reward"));
    EXPECT_FALSE(Shows(hair, "item_hair_003", "mark_selected"));
    EXPECT_FALSE(Shows(mouth, "item_mouth_004", "badge_video"));
    EXPECT_TRUE(Shows(mouth, "item_mouth_004", "mark_selected"));

    const auto user = Stored(box, "SaveUserData");
    ASSERT_TRUE(user);
    const std::string unlocked = (*user)["purchase_items"].value("res_avatar_002", "");
    EXPECT_NE(unlocked.find("mouth_004"), std::string::npos) << unlocked;
    EXPECT_EQ(unlocked.find("hair_003"), std::string::npos) << unlocked;

    // After a restart the video item is still free to wear and the rewarded one still locked.
    run = PlayFast(box, ToNewAvatar(2) +
                            "scroll-to menu_Mouth\ntap-object menu_Mouth\n"
                            "wait-until-idle\ndump " +
                            box.File("mouth_again.json") +
                            "\ntap-object menu_Hair\nwait-until-idle\ndump " +
                            box.File("hair_again.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(FindInDump(box.Json("mouth_again.json"), "item_mouth_004"), nullptr);
    EXPECT_FALSE(Shows(box.Json("mouth_again.json"), "item_mouth_004", "badge_video"));
    EXPECT_TRUE(Shows(box.Json("mouth_again.json"), "item_mouth_005", "badge_video"));
    EXPECT_TRUE(Shows(box.Json("hair_again.json"), "item_hair_003", "badge_reward"));
}

}  // namespace avatar_flow_test
