// Headless drawing of 100 rotated, scaled, translucent 256 x 256 sprites over a 1280 x 720
// background: the engine's whole frame (scene walk, draw, present) against a hand-written
// SDL loop that draws the same quads on the same renderer. Prints both and their ratio, and
// what a frame costs when nothing moved (recorded and compared, not drawn). The interleaved
// pairs time both sides in turn in the same loop, with the sprites on one texture and spread
// over 16 (a texture change breaks a batch on both sides).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/best_time_reporter.h"
#include "bench/support/figure.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture2d.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 100;
constexpr int kSpriteSide = 256;
constexpr int kManyTextures = 16;

struct Placement {
    float x, y, degrees, scale;
    Color tint;
};

// A soft-edged disc: every pixel of its rim is partly transparent; `shade` tells copies apart.
std::shared_ptr<Texture2D> Disc(int shade = 0) {
    auto t = std::make_shared<Texture2D>(kSpriteSide, kSpriteSide);
    const float c = kSpriteSide / 2.0f;
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
            t->SetPixel32(x, y,
                          {std::uint8_t(255 - shade * 8), std::uint8_t(128 + x / 2),
                           std::uint8_t(y), std::uint8_t(a * 255)});
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Background() {
    auto t = std::make_shared<Texture2D>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            t->SetPixel32(
                x, y, {std::uint8_t(x * 255 / kWidth), std::uint8_t(y * 255 / kHeight), 160, 255});
        }
    }
    t->Apply();
    return t;
}

struct Bench {
    App app;
    Renderer* renderer = nullptr;
    std::shared_ptr<Texture2D> disc = Disc();
    std::shared_ptr<Texture2D> background = Background();
    std::vector<Placement> placements;
    std::vector<std::shared_ptr<Texture2D>> discs;         // the textures in use, by sprite
    std::vector<std::shared_ptr<Texture2D>> discTextures;  // kManyTextures of them
    std::vector<std::shared_ptr<Sprite>> discSprites;      // one per texture
    std::vector<SpriteRenderer*> spriteRenderers;
    Transform* wiggle = nullptr;  // moved a hair every drawn frame, so each one is new
    int frames = 0;

    bool Init() {
        auto r = Renderer::CreateHeadless(kWidth, kHeight);
        if (!r) return false;
        renderer = &app.Add<Renderer>(std::move(r));
        SceneObject* camObject = SceneObject::Create("camera");
        camObject->transform()->SetPosition({0, 0, -10});
        Camera* cam = camObject->AddComponent<Camera>();
        cam->orthographicSize = kHeight / 2.0f;  // one unit per pixel

        auto bg = SceneObject::Create("background")->AddComponent<SpriteRenderer>();
        bg->sprite = Sprite::Create(background, {0, 0, kWidth, kHeight}, {0.5f, 0.5f}, 1.0f);
        bg->order = -1;
        auto sprite = Sprite::Create(disc, {0, 0, kSpriteSide, kSpriteSide}, {0.5f, 0.5f}, 1.0f);
        for (int i = 0; i < kSprites; ++i) {
            Placement p{float((i * 97) % kWidth - kWidth / 2),
                        float((i * 61) % kHeight - kHeight / 2), float(i * 37 % 360),
                        0.6f + 0.4f * float(i % 5) / 4.0f,
                        Color{1, 1, 1, 0.5f + 0.5f * float(i % 2)}};
            placements.push_back(p);
            SceneObject* o = SceneObject::Create("sprite");
            o->transform()->SetPosition({p.x, p.y, 0});
            o->transform()->SetLocalEulerAngles({0, 0, p.degrees});
            o->transform()->SetLocalScale({p.scale, p.scale, 1});
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->sprite = sprite;
            sr->color = p.tint;
            spriteRenderers.push_back(sr);
            if (!wiggle) wiggle = o->transform();
        }
        discs.assign(kSprites, disc);
        for (int i = 0; i < kManyTextures; ++i) {
            auto t = i == 0 ? disc : Disc(i);
            discTextures.push_back(t);
            discSprites.push_back(
                Sprite::Create(t, {0, 0, kSpriteSide, kSpriteSide}, {0.5f, 0.5f}, 1.0f));
        }
        app.Step();  // uploads and warms up
        return true;
    }

    // Sprite i drawn with texture i % count, on both sides.
    void UseTextures(int count) {
        for (int i = 0; i < kSprites; ++i) {
            spriteRenderers[size_t(i)]->sprite = discSprites[size_t(i % count)];
            discs[size_t(i)] = discTextures[size_t(i % count)];
        }
        app.Step();
    }

    // Waits for the GPU to finish the frame, so both loops pay for their pixels.
    void Sync() {
        std::uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    void EngineFrame() {
        const Placement& p = placements.front();
        wiggle->SetPosition({p.x + float(++frames % 2) * 0.25f, p.y, 0});
        app.Step();
        Sync();
    }

    // Nothing moved: the frame is recorded and found equal to the one on screen.
    void StillFrame() { app.Step(); }

    // What a hand-written SDL game would do: clear, background, one geometry call for the
    // sprites (they share a texture), present. Vertex buffers are reused.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void RawFrame() {
        SDL_Renderer* r = renderer->sdlRenderer();
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, background->sdlTexture(), nullptr, nullptr);
        vertices.clear();
        indices.clear();
        const float h = kSpriteSide / 2.0f;
        const float corner[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // One geometry call per run of sprites on the same texture, in drawing order.
        auto flush = [&](const Texture2D* texture) {
            if (indices.empty()) return;
            SDL_RenderGeometry(r, texture->sdlTexture(), vertices.data(), int(vertices.size()),
                               indices.data(), int(indices.size()));
            vertices.clear();
            indices.clear();
        };
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            if (i > 0 && discs[i] != discs[i - 1]) flush(discs[i - 1].get());
            const float rad = p.degrees * kDegToRad;
            const float c = std::cos(rad) * p.scale, s = std::sin(rad) * p.scale;
            const int base = int(vertices.size());
            const Color32 tint = ToColor32(p.tint);
            for (int k = 0; k < 4; ++k) {
                const float wx = p.x + c * corner[k][0] - s * corner[k][1];
                const float wy = p.y + s * corner[k][0] + c * corner[k][1];
                vertices.push_back({{wx + kWidth / 2.0f, kHeight / 2.0f - wy},
                                    {tint.r, tint.g, tint.b, tint.a},
                                    {uv[k][0], uv[k][1]}});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
        flush(discs.back().get());
        SDL_RenderPresent(r);
        Sync();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Bench bench;
    if (!bench.Init()) {
        std::fprintf(stderr, "no headless renderer\n");
        return 1;
    }
    std::printf("renderer backend: %s\n", bench.renderer->backendName().c_str());
    benchmark::RegisterBenchmark("RawSdlFrame",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) bench.RawFrame();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);
    benchmark::RegisterBenchmark("EngineFrame",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) bench.EngineFrame();
                                     state.counters["geometry_calls"] =
                                         bench.renderer->stats().geometryCalls;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);

    // Both sides in one loop, in turn, so they see the same machine state.
    for (int textures : {1, kManyTextures}) {
        benchmark::RegisterBenchmark(
            ("InterleavedFrames/" + std::to_string(textures) + "_textures").c_str(),
            [&bench, textures](benchmark::State& state) {
                using Clock = std::chrono::steady_clock;
                bench.UseTextures(textures);
                bench.EngineFrame();
                bench.RawFrame();
                Clock::duration engine{}, raw{};
                for (auto _ : state) {
                    const auto t0 = Clock::now();
                    bench.EngineFrame();
                    const auto t1 = Clock::now();
                    bench.RawFrame();
                    const auto t2 = Clock::now();
                    engine += t1 - t0;
                    raw += t2 - t1;
                }
                const double n = double(state.iterations());
                const double engineMs =
                    std::chrono::duration<double, std::milli>(engine).count() / n;
                const double rawMs = std::chrono::duration<double, std::milli>(raw).count() / n;
                state.counters["engine_ms"] = engineMs;
                state.counters["raw_ms"] = rawMs;
                state.counters["geometry_calls"] = bench.renderer->stats().geometryCalls;
                benchfig::Record("P1 frame of 100 sprites on " + std::to_string(textures) +
                                     (textures == 1 ? " texture" : " textures") +
                                     " at 1280x720 vs raw SDL geometry, interleaved",
                                 engineMs, rawMs, "ms", "<= 1.2x");
                bench.UseTextures(1);
            })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    benchmark::RegisterBenchmark("EngineStillFrame",
                                 [&](benchmark::State& state) {
                                     bench.EngineFrame();
                                     bench.StillFrame();  // the first after a change draws
                                     for (auto _ : state) bench.StillFrame();
                                     state.counters["presented"] =
                                         bench.renderer->stats().presented ? 1 : 0;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3);

    benchmark::Initialize(&argc, argv);
    benchfig::BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.Get("RawSdlFrame"), engine = reporter.Get("EngineFrame");
    if (raw > 0 && engine > 0) {
        std::printf("engine frame %.3f ms, raw SDL frame %.3f ms, ratio %.2f (aim: at most 1.30)\n",
                    engine / 1e6, raw / 1e6, engine / raw);
        benchfig::Record("P1 frame of 100 sprites at 1280x720 vs raw SDL geometry", engine / 1e6,
                         raw / 1e6, "ms", "<= 1.2x");
    }
    benchfig::PrintAll();
    if (const double still = reporter.Get("EngineStillFrame"); still > 0 && engine > 0) {
        std::printf("a frame where nothing moved %.3f ms (%.1f%% of a drawn frame)\n", still / 1e6,
                    100.0 * still / engine);
    }
    benchmark::Shutdown();
    return 0;
}
