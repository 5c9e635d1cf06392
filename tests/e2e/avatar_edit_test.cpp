// An avatar made in the editor, then edited again from the town's avatar window, in the real
// game: the save overwrites the same avatar and its snapshot, and reopened it shows the edit.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e_support.h"
#include "platform/storage/sqlite_pref_store.h"

namespace avatar_edit_e2e {
namespace {

using e2e::FindInDump;
using e2e::Sandbox;
using Json = nlohmann::ordered_json;

// Adverts that come at once; the interstitial after the editor is closed by the script.
const char* kAds = R"({
  "interstitial": {"fill": "always", "load_seconds": 0.1, "show_seconds": 0.0,
                   "close_after_seconds": 0.2, "skip_after_seconds": -1.0},
  "rewarded": {"fill": "always", "load_seconds": 0.1, "show_seconds": 1.0,
               "close_after_seconds": 0.0, "skip_after_seconds": -1.0},
  "video": {"fill": "always", "load_seconds": 0.1, "show_seconds": 1.0,
            "close_after_seconds": -1.0, "skip_after_seconds": 0.2}
})";

std::string WearHair(const std::string& item) {
    return "scroll-to menu_Hair\ntap-object menu_Hair\nwait-until-idle\nscroll-to " + item +
           "\ntap-object " + item + "\nwait-until-idle\n";
}

// Home, saving, and back in the town past the interstitial.
const char* kSaveAtHome =
    "tap-object btn_home\nwait-until-object btn_ok 60\ntap-object btn_ok\n"
    "wait-until-object btn_to_avatar 600\n"
    "wait-until-object ad_interstitial 120\ntap-object ad_close\nwait-until-idle\n";

// From the town's avatar window into the editor with avatar 1.
const char* kEditAvatarOne =
    "wait-until-object btn_avatar_mode 600\nwait-until-idle\n"
    "tap-object btn_avatar_mode\n"
    "tap-object avatar_1/btn_edit_avatar\n"
    "tap-object btn_ok\n"
    "wait-until-object btn_save 600\nwait-until-idle\n";

e2e::Run PlayFast(const Sandbox& box, const std::string& script) {
    std::ofstream(box.File("ads.json")) << kAds;
    return box.Play(script + "quit\n", "--ads " + box.File("ads.json") + " --size 640x360");
}

Json Avatars(const Sandbox& box) {
    engine::SqlitePrefStore store(box.data());
    const Json table = Json::parse(store.GetString("SaveAvatarData", "{}"), nullptr, false);
    return table.is_object() && table.contains("avatarObjects") ? table["avatarObjects"] : Json();
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool Worn(const Json& tree, const std::string& item) {
    const Json* node = FindInDump(tree, item);
    if (!node) return false;
    for (const auto& c : (*node)["children"]) {
        if (c["name"] == "mark_selected" && c["active"] == true) return true;
    }
    return false;
}

TEST(AvatarEdit, EditedFromTheTownAnAvatarIsSavedInPlaceWithANewSnapshot) {
    Sandbox box;
    const auto snapshot = box.data() / "Avatars" / "avatar_1.png";
    auto run = PlayFast(box,
                        "wait-until-object btn_to_avatar 600\ntap-object btn_to_avatar\n"
                        "wait-until-object btn_type_2 600\ntap-object btn_type_2\n"
                        "tap-object btn_start\nwait-until-object btn_save 600\nwait-until-idle\n" +
                            WearHair("item_hair_002") + kSaveAtHome);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json made = Avatars(box);
    ASSERT_TRUE(made.is_object() && made.contains("1")) << made.dump();
    ASSERT_EQ(made["1"]["hair"].get<std::string>().rfind("hair_002,", 0), 0u) << made.dump();
    const std::string madePicture = Bytes(snapshot);
    ASSERT_FALSE(madePicture.empty());

    run = PlayFast(box, std::string(kEditAvatarOne) + WearHair("item_hair_001") + kSaveAtHome);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json edited = Avatars(box);
    // The same avatar, changed only where the player changed it; no second one.
    Json expected = made;
    expected["1"]["hair"] = "hair_001," + made["1"]["hair"].get<std::string>().substr(9);
    EXPECT_EQ(edited, expected);
    const std::string editedPicture = Bytes(snapshot);
    EXPECT_FALSE(editedPicture.empty());
    EXPECT_NE(editedPicture, madePicture) << "the snapshot shows the new hair";
    EXPECT_FALSE(std::filesystem::exists(box.data() / "Avatars" / "avatar_2.png"));

    // Opened once more and left without a change: it wears what was saved, nothing is written.
    run = PlayFast(box, std::string(kEditAvatarOne) + "scroll-to menu_Hair\ntap-object menu_Hair\n"
                                                      "wait-until-idle\ndump " +
                            box.File("again.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json again = box.Json("again.json");
    EXPECT_TRUE(Worn(again, "item_hair_001"));
    EXPECT_FALSE(Worn(again, "item_hair_002"));
    EXPECT_EQ(Avatars(box), edited);
    EXPECT_EQ(Bytes(snapshot), editedPicture);
}

}  // namespace
}  // namespace avatar_edit_e2e
