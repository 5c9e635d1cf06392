// The game killed outright (SIGKILL: no handler runs) while the player drags a sticker back and
// forth, each drop storing the town: every town table still reads, and holds the town as it was
// before a drop or after it, never a mix. Killed at a few moments, restarting each time from
// what the last kill left.
#include <signal.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "e2e_support.h"
#include "platform/storage/sqlite_pref_store.h"

namespace world_kill_e2e {
namespace {

using e2e::Sandbox;
using Json = nlohmann::ordered_json;

Json Sticker(const std::string& sprite, float x, float y) {
    return {{"aid", 0}, {"spr_name", sprite}, {"x", x}, {"y", y},
            {"scale", 1.0}, {"ry", 0.0}, {"rz", 0.0}};
}

std::string Town(int n) {
    std::string digits = std::to_string(n);
    return "res_world_" + std::string(3 - digits.size(), '0') + digits;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(WorldKill, AKillDuringABurstOfDragsLeavesEveryTownWholeAndEitherBeforeOrAfterADrop) {
    Sandbox box;
    {
        // The car is carried by its middle between two spots, (0, 50) and (-140, 110) in the
        // town; the mailbox and the bench are never touched.
        Json town = {{"worldObjects",
                      {{"0", Sticker("mailbox", -450, 150)},
                       {"1", Sticker("bench", 400, -50)},
                       {"2", Sticker("car_green", 0, 50)}}},
                     {"wallpaper_back", "bg_street_evening"},
                     {"CountWorldObject", 3}};
        engine::SqlitePrefStore store(box.data());
        store.SetString(Town(1), town.dump());
    }
    std::string burst = "wait-until-object btn_avatar_mode 600\nwait-until-idle\n";
    for (int i = 0; i < 40; ++i)
        burst += "drag 640 310 500 250 4\nwait 1\ndrag 500 250 640 310 4\nwait 1\n";
    burst += "quit\n";
    const std::string script = box.File("burst.txt");
    std::ofstream(script) << burst;

    // Milliseconds after the first stored drop; the game saves many times a second here.
    for (int delay : {0, 30, 70, 120}) {
        SCOPED_TRACE("killed " + std::to_string(delay) + " ms after the first drop");
        {
            testsupport::RunningTavotown game = box.Start("--log --size 1280x720 --script " + script);
            ASSERT_TRUE(game.started());
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (Count(box.Output(), "Save WorldData") < 1 &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ASSERT_GE(Count(box.Output(), "Save WorldData"), 1u) << box.Output();
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ASSERT_TRUE(game.Signal(SIGKILL));
            game.WaitForExit(std::chrono::seconds(10));
        }

        engine::SqlitePrefStore store(box.data());
        ASSERT_TRUE(store.HasKey("SaveUserData")) << "the store was kept, not replaced";
        for (int n = 1; n <= 20; ++n) {
            if (!store.HasKey(Town(n))) continue;
            const Json town = Json::parse(store.GetString(Town(n)), nullptr, false);
            EXPECT_TRUE(town.is_object() && town["worldObjects"].is_object()) << Town(n);
        }
        const Json town = Json::parse(store.GetString(Town(1)), nullptr, false);
        ASSERT_TRUE(town.is_object()) << store.GetString(Town(1));
        EXPECT_EQ(town["wallpaper_back"], "bg_street_evening");
        EXPECT_EQ(town["CountWorldObject"], 3);
        // Places as the drop stored them: a drag lands within a rounding of its spot.
        std::map<std::string, std::pair<float, float>> placed;
        for (const auto& [id, r] : town["worldObjects"].items())
            placed[r["spr_name"]] = {r["x"].get<float>(), r["y"].get<float>()};
        auto near = [](std::pair<float, float> a, std::pair<float, float> b) {
            return std::abs(a.first - b.first) < 0.01f && std::abs(a.second - b.second) < 0.01f;
        };
        ASSERT_EQ(town["worldObjects"].size(), 3u) << town.dump();
        ASSERT_EQ(placed.size(), 3u) << town.dump();
        EXPECT_TRUE(near(placed["mailbox"], {-450, 150})) << town.dump();
        EXPECT_TRUE(near(placed["bench"], {400, -50})) << town.dump();
        EXPECT_TRUE(near(placed["car_green"], {0, 50}) || near(placed["car_green"], {-140, 110}))
            << town.dump();
    }
}

}  // namespace
}  // namespace world_kill_e2e
