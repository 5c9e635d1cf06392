// Loading a resource set of 4 wallpapers at 2048 x 1024 and 30 stickers at 512 x 512, with a
// headless renderer: the async load (pictures decoded on the worker, textures made within the
// frame budget) against a raw decode of the same PNGs on one thread, interleaved in each
// iteration. Also the same set loaded synchronously, which is what one frame of an async load
// used to cost when the set read its sprites on the main thread.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/support/bench_main.h"
#include "bench/support/figure.h"
#include "platform/core/app.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_loaders.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/resources/data_asset.h"
#include "platform/resources/png_image.h"
#include "platform/resources/resource_catalogue.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One wallpaper is 2048 x 1024 x 4 bytes, 8 MiB decoded, and one sticker 512 x 512 x 4, 1 MiB, so
// a whole set is 4 x 8 + 30 x 1 = 62 MiB of pixels. The counts also drive the completeness check
// in BM_SetLoad and the number of bare textures.
constexpr int kWallpapers = 4, kStickers = 30;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Flat shapes over a gradient, as the game's art is: compresses as real pictures do.
std::vector<std::uint8_t> Picture(int w, int h, int seed) {
    // The cast comes first so that the whole product is computed in size_t rather than int.
    std::vector<std::uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(size_t(y) * w + x) * 4];
            const float u = float(x) / w, v = float(y) / h;
            const float d = std::hypot(u - 0.5f, v - 0.5f);
            // The seed shifts the wave on the rim, whose radius stays between 0.25 and 0.35, so
            // pictures of one size differ from each other. Past a distance of 0.45 from the centre
            // the alpha is 0, which leaves the corners (about 0.71 away) clear.
            const bool disc = d < 0.3f + 0.05f * std::sin(float(seed) + 12 * u);
            p[0] = std::uint8_t(disc ? 240 : 60 + 150 * u);
            // The largest seed in use is 29, giving 200 - 87 = 113, so the value stays within a
            // byte.
            p[1] = std::uint8_t(disc ? 200 - seed * 3 : 90 + 120 * v);
            p[2] = std::uint8_t(disc ? 80 : 200);
            p[3] = std::uint8_t(d < 0.45f ? 255 : 0);
        }
    }
    return px;
}

class BenchSet : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // Loads each listed sprite through the catalogue, in list order, and adds one entry per path;
    // at() throws if the "sprites" key is absent.
    bool Read(const nlohmann::ordered_json& json, engine::ResourceCatalogue& catalogue) override {
        for (const auto& path : json.at("sprites")) {
            sprites.push_back(catalogue.Load<engine::Sprite>(path.get<std::string>()));
        }
        return true;
    }
};

struct Fixture {
    fs::path folder;
    std::vector<fs::path> pngs;
    engine::App app;
    engine::ResourceCatalogue* catalogue = nullptr;

    Fixture() {
        folder = fs::temp_directory_path() / ("tavo_bench_set_" + std::to_string(::getpid()));
        fs::create_directories(folder / "set");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Each picture is noted twice: its file path for RawDecodeMs, and its name without the
        // extension for the set's list, which the catalogue resolves. Both sides therefore work on
        // the same PNGs.
        auto add = [&](const std::string& name, int w, int h, int seed) {
            auto png = engine::EncodePNG(w, h, Picture(w, h, seed), engine::RowOrder::TopFirst);
            fs::path file = folder / "set" / (name + ".png");
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything reads it.
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
            pngs.push_back(file);
            list.push_back("set/" + name);
        };
        for (int i = 0; i < kWallpapers; ++i) add("wall_" + std::to_string(i), 2048, 1024, i);
        for (int i = 0; i < kStickers; ++i) add("sticker_" + std::to_string(i), 512, 512, i);
        // The type here has to match the name given to RegisterDataAsset below.
        nlohmann::ordered_json set{{"type", "BenchSet"}, {"sprites", list}};
        std::ofstream(folder / "test.asset.json") << set.dump();

        app.Add<engine::Renderer>(engine::Renderer::CreateHeadless(1280, 720));
        catalogue = &app.Add<engine::ResourceCatalogue>(
            std::make_unique<engine::ResourceCatalogue>(folder));
        engine::RegisterRenderLoaders(*catalogue);
        catalogue->RegisterDataAsset<BenchSet>("BenchSet");
        app.Step();
        MakeBareStorage();
    }
    ~Fixture() {
        // The destructor's body runs before the members are destroyed, so the renderer in app
        // still exists here; SDL textures must not be destroyed after their renderer.
        DropBareStorage();
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Callers release their own pointers to the set first, since assets still held would count as
    // used and the next load would not start afresh.
    void Forget() {
        app.UnloadUnusedAssets();
        app.Step();
    }

    double RawDecodeMs() {
        auto t0 = Clock::now();
        for (const auto& file : pngs) {
            std::ifstream in(file, std::ios::binary);
            // The empty braces are the end-of-stream iterator, so the whole file is read; that
            // reading is part of the raw time.
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            engine::RgbaImage image;
            std::string error;
            engine::DecodePng(bytes, image, error);
            benchmark::DoNotOptimize(image.pixels.data());
        }
        return Ms(Clock::now() - t0);
    }

    // The platform's own cost of the longest frame's work: making one wallpaper-sized
    // texture's storage in fresh memory with bare SDL calls; the slowest of four, in ms. Made
    // before the loads and held until they are done, so that neither side reuses memory the
    // other freed.
    double bareStorageMs = 0;
    std::vector<SDL_Texture*> bareStorage;
    void MakeBareStorage() {
        SDL_Renderer* sdl = app.Get<engine::Renderer>()->sdlRenderer();
        for (int i = 0; i < kWallpapers; ++i) {
            auto t0 = Clock::now();
            bareStorage.push_back(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32,
                                                    SDL_TEXTUREACCESS_STATIC, 2048, 1024));
            bareStorageMs = std::max(bareStorageMs, Ms(Clock::now() - t0));
        }
    }
    void DropBareStorage() {
        for (SDL_Texture* t : bareStorage) SDL_DestroyTexture(t);
        bareStorage.clear();
    }
};

// BENCHMARK registers a plain function that receives only the state, so the fixture reaches it
// through this pointer, set in main before the run.
Fixture* g_fixture = nullptr;

void BM_SetLoad(benchmark::State& state) {
    Fixture& f = *g_fixture;
    // All of these are sums, divided by the iterations at the end, except longest, which is the
    // maximum over every frame of every iteration.
    double raw = 0, async = 0, longest = 0, sync = 0, frames = 0;
    for (auto _ : state) {
        raw += f.RawDecodeMs();

        auto t0 = Clock::now();
        auto request = f.catalogue->LoadAsync<BenchSet>("test");
        double worst = 0;
        int n = 0;
        // The load advances as the app steps, so this loop plays the part of the game's main loop
        // and times each frame separately.
        while (!request->isDone()) {
            auto s0 = Clock::now();
            f.app.Step();
            worst = std::max(worst, Ms(Clock::now() - s0));
            ++n;
        }
        async += Ms(Clock::now() - t0);
        longest = std::max(longest, worst);
        frames += n;
        // A complete set has 4 + 30 = 34 entries. Returning here also skips the Record calls, so a
        // failed load leaves no figure.
        if (!request->Get<BenchSet>() ||
            request->Get<BenchSet>()->sprites.size() != size_t(kWallpapers + kStickers)) {
            state.SkipWithError("the set did not load");
            return;
        }
        // The request can keep the set alive, so it goes before Forget; otherwise the synchronous
        // load below could find the set already loaded.
        request.reset();
        f.Forget();

        auto s0 = Clock::now();
        auto now = f.catalogue->Load<BenchSet>("test");
        // The step is timed with the load because together they make up the single frame a
        // synchronous load would cost.
        f.app.Step();
        sync += Ms(Clock::now() - s0);
        now.reset();
        f.Forget();
    }
    const double n = double(state.iterations());
    state.counters["raw_decode_ms"] = raw / n;
    state.counters["async_load_ms"] = async / n;
    state.counters["async_longest_frame_ms"] = longest;
    state.counters["async_frames"] = frames / n;
    state.counters["sync_frame_ms"] = sync / n;
    state.counters["ratio"] = raw > 0 ? async / raw : 0;
    benchfig::Record("P4 set load (4 wallpapers, 30 stickers) vs raw PNG decode", async / n,
                     raw / n, "ms", "<= 1.3x");
    // The floor is the fixed 8 ms budget, not a measurement, so the printed ratio is the share of
    // it used: a longest frame of 6 ms prints 0.75.
    benchfig::Record("P4 set load: longest main-thread frame", longest, 8.0, "ms",
                     "<= 8 ms (was one frame of " + std::to_string(int(sync / n)) + " ms)");
    // Measured once, when the fixture was built, and not in turn with the loads.
    const double bare = f.bareStorageMs;
    state.counters["bare_storage_ms"] = bare;
    benchfig::Record("P4 set load: longest frame vs one bare SDL_CreateTexture of 2048x1024",
                     longest, bare, "ms", "none set (the platform's own cost of that frame)");
}
// The count is fixed because each iteration loads the set twice and decodes it once more.
BENCHMARK(BM_SetLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the fixture, whose constructor creates the renderer and so settles the
    // video driver.
    benchfig::UseOffscreenVideoByDefault();
    Fixture fixture;
    g_fixture = &fixture;
    return benchfig::RunAndPrintFigures(argc, argv);
}
