// A fully dressed avatar as the editor shows it (the game's template on the avatar camera's
// canvas, every slot its set offers worn): the engine's frame against SDL drawing the same
// quads itself, interleaved, and the draw calls the avatar takes. Run:
//   SDL_VIDEODRIVER=offscreen build/bin/bench_avatar_draw
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/support/bench_main.h"
#include "bench/support/figure.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"
#include "tools/avatar_sheet/avatar_outfits.h"
#include "tools/avatar_sheet/avatar_stage.h"

namespace {

// Draws one dressed avatar in two ways so that their times can be compared. Init must return true
// before either frame method is called, since both go through `renderer`. Each frame method ends
// in Sync, so both times include the finished drawing.
struct Stage {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tavo-bench-avatar-draw";
    // Built from `data`, so it has to stay declared after it: members are initialised in
    // declaration order.
    avatarsheet::AvatarStage stage{TAVO_RESOURCES_DIR, data};
    std::shared_ptr<AvatarResources> res;
    engine::Renderer* renderer = nullptr;
    int quads = 0, calls = 0;
    int frames = 0;

    bool Init(int type) {
        if (!stage.ready()) return false;
        res = stage.Load(AvatarResources::ResourceName(type));
        if (!res) return false;
        stage.Show(*res, avatarsheet::FullyDressed(*res));
        renderer = stage.app().Get<engine::Renderer>();
        if (!renderer) return false;
        // The stats are read after this frame because it is the one that draws the dressed avatar.
        // It also keeps the first draw out of the timed loop.
        EngineFrame();
        quads = renderer->stats().quads;
        calls = renderer->stats().geometryCalls;
        return true;
    }
    ~Stage() { std::filesystem::remove_all(data); }

    void Sync() {
        std::uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        // Reading back one pixel makes SDL flush its queued commands and wait for them; without it
        // the clock could stop while work is still pending. The pixel's value is ignored, and 4 is
        // the row size in bytes of a single RGBA32 pixel.
        SDL_RenderReadPixels(renderer->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    // The avatar moves a hair every frame, so each one is drawn anew (layout included).
    void EngineFrame() {
        auto* root = ui::RectOf(stage.avatar());
        const engine::Vec2 at = root->anchoredPosition();
        // Odd frames add 0.25 and even ones take it away, so the avatar doesn't drift: from x = 10
        // it goes to 10.25, then back to 10.
        root->SetAnchoredPosition({at.x + (++frames % 2 ? 0.25f : -0.25f), at.y});
        stage.app().Step();
        Sync();
    }

    // What SDL does with the very quads the engine drew: clear, the geometry calls with the
    // engine's vertices, present.
    void RawFrame() {
        SDL_Renderer* r = renderer->sdlRenderer();
        const engine::DrawList& list = renderer->presentedFrame();
        // A target or clip rectangle still set from the engine's frame would redirect or cut the
        // geometry below.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        for (const engine::DrawCommand& c : list.commands) {
            if (c.kind != engine::DrawCommand::Kind::Geometry) continue;
            const size_t v = size_t(c.firstVertex);
            // Positions and texture coordinates take two floats per vertex, colours one entry: a
            // command with firstVertex 4 starts at xy[8], uv[8] and colors[4]. As the pointers are
            // already moved there, its indices count from its own first vertex.
            SDL_RenderGeometryRaw(r, c.texture, &list.xy[2 * v], 2 * sizeof(float),
                                  reinterpret_cast<const SDL_Color*>(&list.colors[v]),
                                  sizeof(SDL_Color), &list.uv[2 * v], 2 * sizeof(float),
                                  c.vertexCount, &list.indices[size_t(c.firstIndex)], c.indexCount,
                                  sizeof(int));
        }
        SDL_RenderPresent(r);
        Sync();
    }
};

void BM_DressedAvatarFrame(benchmark::State& state) {
    Stage s;
    if (!s.Init(int(state.range(0)))) {
        state.SkipWithError("no headless avatar stage");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration engine{}, raw{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Goes before RawFrame, which redraws the list this frame leaves behind.
        s.EngineFrame();
        const auto t1 = Clock::now();
        s.RawFrame();
        const auto t2 = Clock::now();
        engine += t1 - t0;
        raw += t2 - t1;
    }
    // The benchmark's own time per iteration covers both frames, so the separate means come from
    // the two sums.
    const double n = double(state.iterations());
    const double engineMs = std::chrono::duration<double, std::milli>(engine).count() / n;
    const double rawMs = std::chrono::duration<double, std::milli>(raw).count() / n;
    state.counters["engine_ms"] = engineMs;
    state.counters["raw_ms"] = rawMs;
    state.counters["quads"] = s.quads;
    state.counters["draw_calls"] = s.calls;
    const std::string type = std::to_string(state.range(0));
    benchfig::Record("P1 editor frame, dressed avatar of type " + type + " (" +
                         std::to_string(s.quads) + " quads) vs raw SDL geometry, interleaved",
                     engineMs, rawMs, "ms", "<= 1.2x");
    // Compared with a fixed limit of 3, not with a measured time.
    benchfig::Record("P1 editor frame, dressed avatar of type " + type + ": draw calls", s.calls, 3,
                     "calls", "<= 3");
}
BENCHMARK(BM_DressedAvatarFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchfig::UseOffscreenVideoByDefault();
    return benchfig::RunAndPrintFigures(argc, argv);
}
