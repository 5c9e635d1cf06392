// The town's avatar window and object panel, played by the real game: a saved avatar placed
// from the window, scaled, turned and mirrored with the panel, edited, deleted, and the town
// reset (Cancel, then OK).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "e2e_support.h"
#include "platform/render/png_codec.h"
#include "platform/storage/sqlite_pref_store.h"

namespace world_controls_e2e {
namespace {

using e2e::FindInDump;
using e2e::Sandbox;
using Json = nlohmann::ordered_json;

constexpr const char* kTown = "res_world_001";

// An avatar as the editor leaves it: its record in the avatar store and its snapshot.
void SeedAvatar(const Sandbox& box, std::int64_t aid) {
    {
        engine::SqlitePrefStore store(box.data());
        Json avatars = {
            {"avatarObjects",
             {{std::to_string(aid),
               {{"sorting", 0}, {"resources", "res_avatar_001"}, {"nick_name", "Pip"}}}}}};
        store.SetString("SaveAvatarData", avatars.dump());
    }
    const int w = 60, h = 90;
    std::vector<std::uint8_t> rgba(size_t(w * h) * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 2] = 40;  // opaque yellow
    const std::vector<std::uint8_t> png = engine::EncodePNG(w, h, rgba, engine::RowOrder::TopFirst);
    std::filesystem::create_directories(box.data() / "Avatars");
    std::ofstream(box.data() / "Avatars" / ("avatar_" + std::to_string(aid) + ".png"),
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

std::string Stored(const Sandbox& box, const std::string& key) {
    engine::SqlitePrefStore store(box.data());
    return store.GetString(key, "");
}

// The records of the town's stored table that place avatar `aid`.
std::vector<Json> AvatarRecords(const Sandbox& box, std::int64_t aid) {
    std::vector<Json> out;
    const std::string text = Stored(box, kTown);
    if (text.empty()) return out;
    const Json town = Json::parse(text);
    for (const auto& [wid, record] : town["worldObjects"].items()) {
        if (record.value("aid", std::int64_t{0}) == aid) out.push_back(record);
    }
    return out;
}

int Events(const Sandbox& box, const std::string& name) {
    int n = 0;
    for (const Json& r : box.Analytics()) n += r.value("name", "") == name;
    return n;
}

const char* kWaitForTown =
    "wait-until-object btn_avatar_mode 600\n"
    "wait-until-idle\n";

TEST(WorldControls, AnAvatarIsPlacedFromTheWindowThenScaledTurnedAndMirroredWithThePanel) {
    Sandbox box;
    SeedAvatar(box, 1);
    // The sliders are dragged past their ends: the scale to its top, the turn to a half turn.
    auto run = box.Play(std::string(kWaitForTown) +
                        "tap-object btn_avatar_mode\n"
                        "tap-object avatar_1\n"
                        "wait-until-idle\n"
                        "drag-object slider_scale 1279 300 12\n"
                        "drag-object slider_rotation 0 300 12\n"
                        "tap-object btn_flip\n"
                        "wait-until-idle\n"
                        // Carried from the middle, where it arrived, to under the panel.
                        "drag 640 360 1130 360 12\n"
                        "wait-until-idle\n"
                        "dump " +
                        box.File("tree.json") +
                        "\n"
                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::vector<Json> placed = AvatarRecords(box, 1);
    ASSERT_EQ(placed.size(), 1u) << Stored(box, kTown);
    const Json tree = box.Json("tree.json");
    const Json* scale = FindInDump(tree, "slider_scale");
    ASSERT_NE(scale, nullptr);
    EXPECT_FLOAT_EQ(placed[0]["scale"].get<float>(), (*scale)["value"].get<float>());
    EXPECT_GT(placed[0]["scale"].get<float>(), 1.0f);
    EXPECT_NEAR(placed[0]["rz"].get<float>(), 180, 0.01f);
    EXPECT_NEAR(placed[0]["ry"].get<float>(), 180, 0.01f);
    EXPECT_EQ(Events(box, "ACT_Spawn_Avatar"), 1);
    EXPECT_EQ(Events(box, "ACT_Control_Scale"), 1);
    EXPECT_EQ(Events(box, "ACT_Control_Rotation"), 1);
    EXPECT_EQ(Events(box, "ACT_Picking_Flip"), 1);

    EXPECT_GT(placed[0]["x"].get<float>(), 300);  // the drop was stored

    // The panel moved to the other edge, clear of the avatar it edits (the top child).
    const Json* panel = FindInDump(tree, "control_panel");
    const Json* town = FindInDump(tree, "town_root");
    ASSERT_TRUE(panel && town && !(*town)["children"].empty());
    ASSERT_TRUE((*panel)["active"].get<bool>());
    const Json& p = (*panel)["rect"];
    const Json& a = (*town)["children"].back()["rect"];
    const bool apart = p[0].get<float>() + p[2].get<float>() <= a[0].get<float>() ||
                       a[0].get<float>() + a[2].get<float>() <= p[0].get<float>();
    EXPECT_TRUE(apart) << p.dump() << " " << a.dump();
    EXPECT_LT(p[0].get<float>(), 640);
}

TEST(WorldControls, AnAvatarIsEditedThenDeletedEverywhereAndTheTownIsResetAfterCancel) {
    Sandbox box;
    SeedAvatar(box, 1);
    // Placed once, then opened for editing: the editor comes.
    auto run = box.Play(std::string(kWaitForTown) +
                        "tap-object btn_avatar_mode\n"
                        "tap-object avatar_1\n"
                        "wait-until-idle\n"
                        "tap-object btn_close_control\n"
                        "tap-object btn_avatar_mode\n"
                        "tap-object avatar_1/btn_edit_avatar\n"
                        "tap-object btn_ok\n"
                        "wait-until-idle\n"
                        "dump " +
                        box.File("editor.json") +
                        "\n"
                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json editor = box.Json("editor.json");
    std::vector<std::string> scenes;
    for (const auto& scene : editor["scenes"]) scenes.push_back(scene["name"]);
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "scene_avatar"), scenes.end());
    EXPECT_EQ(std::find(scenes.begin(), scenes.end(), "scene_world"), scenes.end());
    EXPECT_EQ(Events(box, "ACT_AvatarWindow_Edit"), 1);
    ASSERT_EQ(AvatarRecords(box, 1).size(), 1u);
    {
        // The player had picked the evening wallpaper: the reset keeps it.
        engine::SqlitePrefStore store(box.data());
        Json town = Json::parse(store.GetString(kTown, "{}"));
        town["wallpaper_back"] = "bg_street_evening";
        store.SetString(kTown, town.dump());
    }

    // Deleted after the question: record, snapshot and placed object go. Then the reset asks,
    // Cancel keeps the town, OK empties it.
    run = box.Play(std::string(kWaitForTown) +
                   "tap-object btn_avatar_mode\n"
                   "tap-object avatar_1/btn_remove_avatar\n"
                   "tap-object btn_ok\n"
                   "wait-until-idle\n"
                   "dump " +
                   box.File("removed.json") +
                   "\n"
                   "tap-object btn_world_mode\n"
                   "tap-object btn_reset_world\n"
                   "tap-object btn_cancel\n"
                   "wait-until-idle\n"
                   "dump " +
                   box.File("cancelled.json") +
                   "\n"
                   "tap-object btn_reset_world\n"
                   "tap-object btn_ok\n"
                   "wait-until-idle\n"
                   "dump " +
                   box.File("reset.json") +
                   "\n"
                   "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FindInDump(box.Json("removed.json"), "avatar_1"), nullptr);
    EXPECT_FALSE(Json::parse(Stored(box, "SaveAvatarData"))["avatarObjects"].contains("1"));
    EXPECT_FALSE(std::filesystem::exists(box.data() / "Avatars" / "avatar_1.png"));
    EXPECT_EQ(Events(box, "ACT_AvatarWindow_Remove"), 1);

    auto children = [](const Json& tree) {
        const Json* root = FindInDump(tree, "town_root");
        return root ? (*root)["children"].size() : size_t(0);
    };
    const size_t kept = children(box.Json("cancelled.json"));
    EXPECT_GT(kept, 0u) << "the town's own objects stay after Cancel";
    EXPECT_EQ(children(box.Json("reset.json")), 0u);
    const Json town = Json::parse(Stored(box, kTown));
    EXPECT_TRUE(town["worldObjects"].empty());
    EXPECT_EQ(town["wallpaper_back"], "bg_street_evening");
    EXPECT_EQ(Events(box, "ACT_ClearAll"), 1);
}

}  // namespace
}  // namespace world_controls_e2e
