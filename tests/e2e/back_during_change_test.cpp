// The back key pressed while the avatar list is still loading: the game goes back to the world
// and ends with the world alone, whose settings button then opens its own popup.
#include "e2e_support.h"

namespace {

using e2e::FindInDump;
using e2e::Sandbox;

const char* const kContentScenes[] = {"scene_world", "scene_select_avatar", "scene_avatar"};

std::vector<std::string> ContentScenes(const nlohmann::ordered_json& tree) {
    std::vector<std::string> out;
    for (const auto& s : tree["scenes"]) {
        const std::string name = s["name"];
        for (const char* content : kContentScenes) {
            if (name == content) out.push_back(name);
        }
    }
    return out;
}

// The popup of that name as the dump shows it inside one scene, or null.
const nlohmann::ordered_json* InScene(const nlohmann::ordered_json& tree, const std::string& scene,
                                      const std::string& name) {
    for (const auto& s : tree["scenes"]) {
        if (s["name"] == scene) return FindInDump(s, name);
    }
    return nullptr;
}

TEST(BackDuringChange, LeavesTheWorldAloneWhateverFrameTheKeyComesIn) {
    // Early in the change, while the list loads, and while its loading bar fills.
    for (int frames : {1, 12, 40}) {
        SCOPED_TRACE("escape " + std::to_string(frames) + " frames after the tap");
        Sandbox box;
        auto run = box.Play(
            "wait-until-object btn_to_avatar 600\n"
            "wait 90\n"
            "tap-object btn_to_avatar\n"
            "wait " +
            std::to_string(frames) +
            "\n"
            "key escape\n"
            "wait 300\n"
            "dump " +
            box.File("back.json") +
            "\n"
            "tap-object btn_setting\n"
            "wait 20\n"
            "dump " +
            box.File("setting.json") +
            "\n"
            "quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto back = box.Json("back.json");
        EXPECT_EQ(ContentScenes(back), std::vector<std::string>{"scene_world"});
        // The persistent boot scene stays the active one, as after any change.
        EXPECT_EQ(back["active_scene"], "boot");
        EXPECT_EQ(FindInDump(back, "TavoProgressBar"), nullptr);
        EXPECT_EQ(FindInDump(back, "CameraFade"), nullptr);
        const auto* toAvatar = FindInDump(back, "btn_to_avatar");
        ASSERT_NE(toAvatar, nullptr);
        EXPECT_TRUE((*toAvatar)["active"]);

        auto setting = box.Json("setting.json");
        const auto* popup = InScene(setting, "scene_world", "popup_setting");
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE((*popup)["active"]) << "the settings open in the world on screen";
    }
}

}  // namespace
