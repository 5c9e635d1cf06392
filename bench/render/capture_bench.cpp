// Capture to file: a screenshot of a drawn frame at 1280 x 720 and 1920 x 1080, from the ask
// to the file being there (read-back, encode, atomic write with fsync), against a PNG encode of
// the same pixels on one thread, interleaved in each iteration. Also the longest main-thread
// frame of the capture, which only reads the pixels back. The same again for the town's
// screenshot button: the main camera's off-screen capture handed to the screenshot writer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/figure.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/png_codec.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture2d.h"
#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "screenshot/capture_picture.h"
#include "screenshot/gallery_manager.h"
#include "screenshot/ui_screen_shot_manager.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A frame with something in it: a gradient over the screen and a few discs.
Transform* BuildScene(int w, int h) {
    SceneObject* camObject = SceneObject::Create("camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = h / 2.0f;
    auto bg = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) bg->SetPixel32(x, y, {std::uint8_t(x), std::uint8_t(y), 140, 255});
    }
    bg->Apply();
    auto* sr = SceneObject::Create("background")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(bg, {0, 0, 256, 256}, {0.5f, 0.5f}, 256.0f / float(std::max(w, h)));
    return sr->transform();
}

void BM_CaptureToFile(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    App app;
    auto r = Renderer::CreateHeadless(w, h);
    if (!r) {
        state.SkipWithError("no headless renderer");
        return;
    }
    Renderer& renderer = app.Add<Renderer>(std::move(r));
    Transform* wiggle = BuildScene(w, h);
    app.Step();
    std::vector<std::uint8_t> pixels(size_t(w) * h * 4);
    renderer.ReadTargetTopFirst(nullptr, {0, 0, w, h}, pixels.data());
    const auto dir = std::filesystem::temp_directory_path() / ("tavo_bench_capture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();

    // Ours counts what the capture adds: its frame beyond an ordinary frame of the same
    // picture, the wait for the file, and the frame that hears of it.
    double ours = 0, floor = 0, longest = 0, plain = 0;
    for (auto _ : state) {
        wiggle->SetPosition({0.25f, 0, 0});
        auto p0 = Clock::now();
        app.Step();
        const double ordinary = Ms(Clock::now() - p0);
        plain = std::max(plain, ordinary);

        bool written = false;
        renderer.SaveScreenshotNextFrame(path, [&](bool ok) { written = ok; });
        wiggle->SetPosition({0.5f, 0, 0});  // a new frame, as the ordinary one was
        auto s0 = Clock::now();
        app.Step();
        const double captureFrame = Ms(Clock::now() - s0);
        longest = std::max(longest, captureFrame);
        renderer.WaitForFileWrites();
        app.Step();  // hears of the file; nothing moved, so nothing is drawn
        ours += Ms(Clock::now() - s0) - ordinary;
        if (!written) {
            state.SkipWithError("the screenshot was not written");
            break;
        }
        auto f0 = Clock::now();
        auto png = EncodePNG(w, h, pixels, RowOrder::TopFirst);
        benchmark::DoNotOptimize(png.data());
        floor += Ms(Clock::now() - f0);
    }
    std::filesystem::remove_all(dir);
    const double n = double(state.iterations());
    state.counters["capture_ms"] = ours / n;
    state.counters["encode_ms"] = floor / n;
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_plain_frame_ms"] = plain;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    benchfig::Record("P8 capture to file " + size + " vs PNG encode", ours / n, floor / n, "ms",
                    "<= 1.3x");
    // The limit is the frame's own cost (drawing on this machine) plus 8 ms.
    benchfig::Record("P8 capture " + size + ": capture frame beyond an ordinary one",
                         longest - plain, 8.0, "ms", "<= 8 ms");
}
BENCHMARK(BM_CaptureToFile)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

// The screenshot button's path: the main camera rendered off screen and read back on the
// main thread (what its end-of-frame routine costs the frame), then encoded and written with
// fsync by the screenshot writer, until the frame loop hears the file is there.
void BM_ScreenShotToFile(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    App app;
    auto r = Renderer::CreateHeadless(w, h);
    if (!r) {
        state.SkipWithError("no headless renderer");
        return;
    }
    app.Add<Renderer>(std::move(r));
    Transform* wiggle = BuildScene(w, h);
    Camera* camera = app.FindObjectOfType<Camera>();
    SceneObject* rig = camera->sceneObject();
    rig->AddComponent<CameraAspects>()->SetEnabled(false);
    rig->AddComponent<MainCameraManager>()->m_camera = camera;
    auto* shots = SceneObject::Create("screenshot")->AddComponent<UIScreenShotManager>();
    app.Step();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tavo_bench_screenshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();

    double toFile = 0, encode = 0, longestCapture = 0, longestFrame = 0, longestRender = 0;
    for (auto _ : state) {
        wiggle->SetPosition({0.25f, 0, 0});
        app.Step();
        bool written = false, heard = false;
        const auto c0 = Clock::now();
        auto tex = GalleryManager::CaptureScreenToCamera(true);
        if (!tex) {
            state.SkipWithError("nothing was captured");
            break;
        }
        const double captured = Ms(Clock::now() - c0);
        longestRender = std::max(longestRender, captured);
        shots->WritePicture(path, screenshot::PictureOf(*tex), [&](bool ok) {
            written = ok;
            heard = true;
        });
        longestCapture = std::max(longestCapture, Ms(Clock::now() - c0));
        while (!heard) {
            const auto f0 = Clock::now();
            app.Step();
            longestFrame = std::max(longestFrame, Ms(Clock::now() - f0));
        }
        toFile += Ms(Clock::now() - c0);
        if (!written) {
            state.SkipWithError("the capture was not written");
            break;
        }
        std::vector<std::uint8_t> rgba = screenshot::PictureOf(*tex).rgba;
        const auto e0 = Clock::now();
        auto png = EncodePNG(w, h, rgba, RowOrder::BottomFirst);
        benchmark::DoNotOptimize(png.data());
        encode += Ms(Clock::now() - e0);
    }
    std::filesystem::remove_all(dir);
    const double n = double(state.iterations());
    state.counters["capture_to_file_ms"] = toFile / n;
    state.counters["encode_ms"] = encode / n;
    state.counters["capture_on_main_ms"] = longestCapture;
    // Of that, the camera's extra render and its read-back (the rest is the hand-over).
    state.counters["render_and_readback_ms"] = longestRender;
    state.counters["longest_frame_waiting_ms"] = longestFrame;
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    benchfig::Record("P8 screenshot button to file " + size + " vs PNG encode", toFile / n,
                     encode / n, "ms", "<= 1.3x");
    benchfig::Record("P8 screenshot button " + size + ": capture on the main thread",
                     longestCapture, 8.0, "ms", "<= 8 ms");
    benchfig::Record("P8 screenshot button " + size + ": longest frame while writing",
                     longestFrame, 8.0, "ms", "<= 8 ms");
}
BENCHMARK(BM_ScreenShotToFile)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchfig::PrintAll();
    benchmark::Shutdown();
    return 0;
}
