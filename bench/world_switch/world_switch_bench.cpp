// Switching towns in the real world scene, headless at 1280x720: from the press of an arrow to
// the first frame in which the new town is there and takes a finger, against the floor of
// reading and decoding that town's pictures on one thread, measured before each switch. Every
// switch goes to a town whose pictures are not cached (unused assets are dropped between switches,
// untimed), as when the player walks into a town for the first time. The longest main-thread frame
// of each switch is reported beside it (counter longest_frame_ms: the worst over the run), split
// into frames that draw and frames that do not (longest_drawn_frame_ms, longest_undrawn_frame_ms):
// a headless run draws with Mesa's software rasteriser, so a drawn frame has a floor of its own
// that no switch can beat; the undrawn ones show the switch's own work. idle_longest_frame_ms is
// the longest frame of the town standing still. longest_frame_cpu_ms counts the main thread's own
// CPU time only, which other processes on a busy machine do not stretch.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/engine_assembly.h"
#include "kit/resources_ex.h"
#include "bench/support/bench_main.h"
#include "bench/support/figure.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/input/injected_input_source.h"
#include "platform/render/png_codec.h"
#include "platform/render/renderer.h"
#include "platform/resources/resource_catalogue.h"
#include "platform/ui/button.h"
#include "world/screen/ui_world_main_menu.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Town = Defines::eWorldMenuType;
using State = UIWorldMainMenu::eLoadingState;

namespace {

constexpr int kTowns = 20;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

fs::path ResourcesFolder() {
    if (const char* dir = SDL_getenv("TAVO_RESOURCES")) return dir;
    std::error_code ec;
    return fs::canonical("/proc/self/exe", ec).parent_path() / "resources";
}

// Every picture file the town's set names, wallpapers, stickers and thumbnails (or the atlas
// pages they are cut from).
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
    // A picture on an atlas page is decoded as its page, once for all the pictures on it.
    for (auto& p : paths) {
        if (fs::exists(folder / (p + ".png"))) continue;
        std::ifstream settings(folder / (p + ".sprite.json"));
        const auto meta = nlohmann::json::parse(settings, nullptr, false);
        if (meta.is_object() && meta.contains("page") && meta["page"].is_string()) {
            p = meta["page"].get<std::string>();
        }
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

// The floor: read and decode every picture of the town, one after another; in ms.
double RawDecodeMs(int town) {
    const auto start = Clock::now();
    std::vector<std::uint8_t> rgba;
    std::string error;
    for (const fs::path& file : TownPictures(town)) {
        const std::vector<std::uint8_t> png = ReadFile(file);
        int w = 0, h = 0;
        if (!engine::DecodePNG(png, w, h, rgba, engine::RowOrder::TopFirst, error)) return -1;
        benchmark::DoNotOptimize(rgba.data());
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole game, headless, in the world scene's first town.
struct Game {
    fs::path data = fs::temp_directory_path() / ("tavo-world-switch-" + std::to_string(getpid()));
    engine::App app;
    bool ok = false;

    Game() {
        app.log().SetEnabled(false);
        // Each game starts as a fresh process does: the kit's process-wide cache would hand this
        // game the last game's interface textures, whose GPU copies died with its renderer and
        // are made again mid-frame at their first draw, flushing the open batches.
        Tavokit::ResourcesEx::ClearForTests();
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
    double longest = 0, idleLongest = 0, drawn = 0, undrawn = 0, longestCpu = 0;
    int frames = 0;
    int town = 1;
    double raw = 0, switching = 0;
    for (auto _ : state) {
        // The floor of the same town, interleaved with the switches.
        state.PauseTiming();
        const double floor = RawDecodeMs(town);
        if (floor < 0) {
            state.SkipWithError("a town picture does not decode");
            return;
        }
        raw += floor;
        state.ResumeTiming();
        const auto switchStart = Clock::now();
        UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
        menu->SetMenu(static_cast<Town>(town));
        // The first frame after the load completes draws the town and takes input.
        bool done = false;
        while (!done) {
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuMs();
            done = menu->LoadingState() != State::loading;
            game.app.Step();
            longestCpu = std::max(longestCpu, ThreadCpuMs() - cpuStart);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            // Asked after the step: the frame count and the drawing interval are this frame's.
            const bool draws = game.app.WillThisFrameRender();
            longest = std::max(longest, ms);
            (draws ? drawn : undrawn) = std::max(draws ? drawn : undrawn, ms);
            ++frames;
        }
        if (menu->LoadingState() != State::completed ||
            menu->CurMenu() != static_cast<Town>(town)) {
            state.SkipWithError("a town did not load");
            return;
        }
        switching += std::chrono::duration<double, std::milli>(Clock::now() - switchStart).count();
        state.PauseTiming();
        // The next town starts cold, as a first visit does.
        game.app.UnloadUnusedAssets();
        for (int i = 0; i < 3; ++i) game.app.Step();
        for (int i = 0; i < 10; ++i) {
            const auto start = Clock::now();
            game.app.Step();
            idleLongest =
                std::max(idleLongest,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        town = (town + 1) % kTowns;
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["idle_longest_frame_ms"] = idleLongest;
    state.counters["longest_drawn_frame_ms"] = drawn;
    state.counters["longest_undrawn_frame_ms"] = undrawn;
    const double n = double(state.iterations());
    state.counters["raw_decode_ms"] = raw / n;
    benchfig::Record("P4 town switch to its first interactive frame vs raw PNG decode",
                     switching / n, raw / n, "ms", "<= 1.3x");
    benchfig::Record("P4 town switch: longest main-thread frame (its own CPU time)", longestCpu,
                     8.0, "ms", "<= 8 ms");
    benchfig::Record("P4 town switch: longest frame (wall, drawn by Mesa's software GL)", longest,
                     8.0, "ms", "<= 8 ms");
    state.counters["frames_per_switch"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_TownSwitchToFirstInteractiveFrame)->Unit(benchmark::kMillisecond)->Iterations(kTowns);

// The draw calls of the world frame in the first town, with the sticker panel closed and open:
// the panel's strip of items is drawn from its town's atlas pages and the shared interface art.
// The most calls of the next `frames` frames, each drawn even when nothing moved.
int MostCallsOfDrawnFrames(Game& game, int frames) {
    int most = -1;
    auto* renderer = game.app.Get<engine::Renderer>();
    for (int i = 0; renderer && i < frames; ++i) {
        renderer->RequestRedraw();
        game.app.Step();
        if (renderer->stats().presented) most = std::max(most, renderer->stats().geometryCalls);
    }
    return most;
}

void BM_StickerPanelDrawCalls(benchmark::State& state) {
    Game game;
    if (!game.ok) {
        state.SkipWithError("the world scene did not come up");
        return;
    }
    // The panel's own button, as a player opens it.
    ui::Button* opener = nullptr;
    game.app.ForEachObject(
        [&](engine::SceneObject* o) {
            if (!opener && o->name() == "btn_stickers_open") opener = o->GetComponent<ui::Button>();
        },
        false);
    if (!opener) {
        state.SkipWithError("no sticker button");
        return;
    }
    int closed = -1, open = -1;
    for (auto _ : state) {
        closed = MostCallsOfDrawnFrames(game, 10);
        opener->onClick.Invoke();
        open = MostCallsOfDrawnFrames(game, 60);
    }
    if (closed < 0 || open < 0) {
        state.SkipWithError("no frame was drawn");
        return;
    }
    state.counters["calls_closed"] = closed;
    state.counters["calls_open"] = open;
    benchfig::Record("P1 world frame draw calls with the sticker panel open (floor: closed)", open,
                     closed, "calls", "the panel in a few");
}
BENCHMARK(BM_StickerPanelDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchfig::UseOffscreenVideoByDefault();
    return benchfig::RunAndPrintFigures(argc, argv);
}
