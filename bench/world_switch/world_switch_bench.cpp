// Switching towns in the real world scene, headless at 1280x720: from the press of an arrow to
// the first frame in which the new town is there and takes a finger, against the floor of
// reading and decoding that town's pictures on one thread. Every switch goes to a town whose
// pictures are not cached (unused assets are dropped between switches, untimed), as when the
// player walks into a town for the first time. The longest main-thread frame of each switch is
// reported beside it (counter longest_frame_ms: the worst over the run), with the longest of
// as many frames of the town standing still (idle_longest_frame_ms): a headless run draws with
// Mesa's software rasteriser, so a drawn frame has a floor of its own that no switch can beat.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/engine_assembly.h"
#include "platform/core/app.h"
#include "platform/input/injected_input_source.h"
#include "platform/render/png_codec.h"
#include "platform/resources/resource_catalogue.h"
#include "world/screen/ui_world_main_menu.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Town = Defines::eWorldMenuType;
using State = UIWorldMainMenu::eLoadingState;

namespace {

constexpr int kTowns = 20;

fs::path ResourcesFolder() {
    if (const char* dir = SDL_getenv("TAVO_RESOURCES")) return dir;
    std::error_code ec;
    return fs::canonical("/proc/self/exe", ec).parent_path() / "resources";
}

// Every picture file the town's set names, wallpapers, stickers and thumbnails.
std::vector<fs::path> TownPictures(int town) {
    const fs::path folder = ResourcesFolder();
    char name[32];
    std::snprintf(name, sizeof name, "res_world_%03d.asset.json", town + 1);
    std::ifstream in(folder / name);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> paths;
    if (json.is_object() && json.contains("m_res")) {
        const auto& res = json["m_res"];
        for (const char* list : {"m_sprits", "m_thumbnails"}) {
            if (!res.contains(list)) continue;
            for (const auto& p : res[list])
                if (p.is_string()) paths.push_back(p.get<std::string>());
        }
        if (res.contains("m_wallpaper_back") && res["m_wallpaper_back"].is_string())
            paths.push_back(res["m_wallpaper_back"].get<std::string>());
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<fs::path> files;
    for (const auto& p : paths) files.push_back(folder / (p + ".png"));
    return files;
}

std::vector<std::uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The floor: read and decode every picture of the town, one after another.
void BM_TownPicturesRawDecode(benchmark::State& state) {
    int town = 1;
    std::vector<std::uint8_t> rgba;
    std::string error;
    for (auto _ : state) {
        for (const fs::path& file : TownPictures(town)) {
            const std::vector<std::uint8_t> png = ReadFile(file);
            int w = 0, h = 0;
            if (!engine::DecodePNG(png, w, h, rgba, engine::RowOrder::TopFirst, error))
                state.SkipWithError(("cannot decode " + file.string()).c_str());
            benchmark::DoNotOptimize(rgba.data());
        }
        town = (town + 1) % kTowns;
    }
}
BENCHMARK(BM_TownPicturesRawDecode)->Unit(benchmark::kMillisecond)->Iterations(kTowns);

// The whole game, headless, in the world scene's first town.
struct Game {
    fs::path data = fs::temp_directory_path() / ("tavo-world-switch-" + std::to_string(getpid()));
    engine::App app;
    bool ok = false;

    Game() {
        app.log().SetEnabled(false);
        fs::remove_all(data);
        app::CommandLine options;
        options.headless = true;
        options.dataDir = data.string();
        options.resourcesDir = ResourcesFolder().string();
        if (!app::AssembleEngine(app, options, std::make_unique<engine::InjectedInputSource>()))
            return;
        if (!app.scenes().LoadScene("boot")) return;
        // Into the world, its first town loaded and the start-up fades over.
        for (int i = 0; i < 2000; ++i) {
            app.Step();
            UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
            if (menu && menu->LoadingState() == State::completed && i > 300) {
                ok = true;
                break;
            }
        }
    }
    ~Game() {
        app.RunQuitSteps();
        fs::remove_all(data);
    }
};

void BM_TownSwitchToFirstInteractiveFrame(benchmark::State& state) {
    Game game;
    if (!game.ok) {
        state.SkipWithError("the world scene did not come up");
        return;
    }
    double longest = 0, idleLongest = 0;
    int frames = 0;
    int town = 1;
    for (auto _ : state) {
        UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
        menu->SetMenu(static_cast<Town>(town));
        // The first frame after the load completes draws the town and takes input.
        bool done = false;
        while (!done) {
            const auto start = Clock::now();
            done = menu->LoadingState() != State::loading;
            game.app.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            longest = std::max(longest, ms);
            ++frames;
        }
        if (menu->LoadingState() != State::completed || menu->CurMenu() != static_cast<Town>(town)) {
            state.SkipWithError("a town did not load");
            return;
        }
        state.PauseTiming();
        // The next town starts cold, as a first visit does.
        game.app.UnloadUnusedAssets();
        for (int i = 0; i < 3; ++i) game.app.Step();
        for (int i = 0; i < 10; ++i) {
            const auto start = Clock::now();
            game.app.Step();
            idleLongest = std::max(
                idleLongest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        town = (town + 1) % kTowns;
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["idle_longest_frame_ms"] = idleLongest;
    state.counters["frames_per_switch"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_TownSwitchToFirstInteractiveFrame)->Unit(benchmark::kMillisecond)->Iterations(kTowns);

}  // namespace

BENCHMARK_MAIN();
