// Capture to file: a screenshot of a drawn frame at 1280 x 720 and 1920 x 1080, from the ask
// to the file being there (read-back, encode, atomic write with fsync), against a PNG encode of
// the same pixels on one thread, interleaved in each iteration. Also the longest main-thread
// frame of the capture, which only reads the pixels back. The same again for the town's
// screenshot button: the main camera's picture kept from its frame and handed to the writer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_main.h"
#include "bench/support/figure.h"
#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "platform/core/app.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/camera_capture.h"
#include "platform/render/png_codec.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "screenshot/capture_picture.h"
#include "screenshot/gallery_manager.h"
#include "screenshot/ui_screen_shot_manager.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A frame with something in it: a gradient over the screen and a few discs.
Transform* BuildScene(int w, int h) {
    SceneObject* camObject = SceneObject::Create("camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = h / 2.0f;
    auto bg = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            bg->SetPixel32(x, y, {std::uint8_t(x), std::uint8_t(y), 140, 255});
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
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tavo_bench_capture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();

    // Ours counts what the capture adds: its frame beyond an ordinary frame of the same
    // picture, the wait for the file, and the frame that hears of it. The capture frame is
    // compared with the ordinary frame of its own iteration: the drawing itself varies by
    // more than the capture costs on a shared machine.
    double ours = 0, floor = 0, longest = 0, plain = 0;
    std::vector<double> beyond;
    double fileBytes = 0, floorBytes = 0;
    for (auto _ : state) {
        wiggle->SetPosition({0.25f, 0, 0});
        // Headless frames are drawn while the next one is made; a capture frame must wait for
        // its own drawing, so every timed frame here counts its drawing to the end.
        auto p0 = Clock::now();
        app.Step();
        renderer.WaitForPresentedFrame();
        const double ordinary = Ms(Clock::now() - p0);
        plain = std::max(plain, ordinary);

        bool written = false;
        renderer.SaveScreenshotNextFrame(path, [&](bool ok) { written = ok; });
        wiggle->SetPosition({0.5f, 0, 0});  // a new frame, as the ordinary one was
        auto s0 = Clock::now();
        app.Step();
        renderer.WaitForPresentedFrame();
        const double captureFrame = Ms(Clock::now() - s0);
        longest = std::max(longest, captureFrame);
        beyond.push_back(captureFrame - ordinary);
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
        // The file is about as small as the one-thread encode's.
        fileBytes = double(std::filesystem::file_size(path));
        floorBytes = double(png.size());
    }
    std::filesystem::remove_all(dir);
    const double n = double(state.iterations());
    state.counters["capture_ms"] = ours / n;
    state.counters["encode_ms"] = floor / n;
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_plain_frame_ms"] = plain;
    state.counters["capture_frame_beyond_ms"] = Median(beyond);
    state.counters["file_kb"] = fileBytes / 1024;
    state.counters["encode_kb"] = floorBytes / 1024;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    benchfig::Record("P8 capture to file " + size + " vs PNG encode", ours / n, floor / n, "ms",
                     "<= 1.3x");
    // The limit is the frame's own cost (drawing on this machine) plus 8 ms.
    benchfig::Record("P8 capture " + size + ": capture frame beyond an ordinary one",
                     Median(beyond), 8.0, "ms", "<= 8 ms");
}
BENCHMARK(BM_CaptureToFile)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

// The screenshot button's path: asked before the frame draws, the main camera's picture is read
// back from that frame right after the camera's pass (no second render), at the end of the
// frame handed to the screenshot writer, which encodes and writes it with fsync until the frame
// loop hears the file is there. The next frame shows the picture (the preview window's upload).
// Each capture frame is timed against an ordinary frame of the same scene in the same iteration.
class ScreenShotTaker : public Component {
public:
    UIScreenShotManager* shots = nullptr;
    std::string path;
    std::shared_ptr<Texture2D> shown;
    bool written = false, heard = false, keptFromFrame = false;

    void Go() { StartRoutine(Take()); }

    Routine Take() {
        std::shared_ptr<CameraPassCapture> drawn = GalleryManager::AskForDrawnCapture();
        keptFromFrame = drawn != nullptr;
        co_await EndOfFrame{};
        shown = GalleryManager::CaptureScreenToCamera(true, drawn);
        if (!shown) {
            heard = true;
            co_return;
        }
        shots->WritePicture(path, screenshot::PictureOf(shown), [this](bool ok) {
            written = ok;
            heard = true;
        });
    }
};

void BM_ScreenShotToFile(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    App app;
    auto r = Renderer::CreateHeadless(w, h);
    if (!r) {
        state.SkipWithError("no headless renderer");
        return;
    }
    Renderer& renderer = app.Add<Renderer>(std::move(r));
    Transform* wiggle = BuildScene(w, h);
    Camera* camera = app.FindObjectOfType<Camera>();
    SceneObject* rig = camera->sceneObject();
    rig->AddComponent<CameraAspects>()->SetEnabled(false);
    rig->AddComponent<MainCameraManager>()->m_camera = camera;
    auto* shots = SceneObject::Create("screenshot")->AddComponent<UIScreenShotManager>();
    auto* taker = SceneObject::Create("taker")->AddComponent<ScreenShotTaker>();
    // The preview window's picture, on a screen overlay as the town's windows are.
    SceneObject* canvas = ui::CreateUIObject("canvas");
    canvas->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::ScreenSpaceOverlay;
    SceneObject* preview = ui::CreateUIObject("preview", canvas);
    ui::RectOf(preview)->Place({0, 0}, {float(w) / 4, float(h) / 4});
    auto* picture = preview->AddComponent<ui::RawImage>();
    app.Step();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tavo_bench_screenshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    taker->shots = shots;
    taker->path = (dir / "shot.png").string();

    // Per iteration: an ordinary drawn frame, the capture frame, the frame that first shows the
    // picture, then frames until the file is there. The drawing itself varies a lot on a shared
    // machine, so the frames are compared by their medians over the run.
    std::vector<double> plain, capture, show, added, encode;
    double longestWaiting = 0;
    for (auto _ : state) {
        // Every timed frame shows a new picture, so each one is drawn (a still frame is not).
        wiggle->SetPosition({0.75f, 0, 0});
        // As above: each timed frame counts its drawing to the end.
        const auto p0 = Clock::now();
        app.Step();
        renderer.WaitForPresentedFrame();
        const double ordinary = Ms(Clock::now() - p0);
        plain.push_back(ordinary);

        taker->written = taker->heard = false;
        wiggle->SetPosition({0.5f, 0, 0});
        const auto c0 = Clock::now();
        taker->Go();
        app.Step();
        renderer.WaitForPresentedFrame();
        capture.push_back(Ms(Clock::now() - c0));
        if (!taker->keptFromFrame || !taker->shown) {
            state.SkipWithError("the frame kept no picture");
            break;
        }
        // The next frame shows the picture: its upload is the capture's too. The picture
        // stays until the next capture replaces it, as a preview window does.
        picture->texture = taker->shown;
        wiggle->SetPosition({0.25f, 0, 0});
        const auto s0 = Clock::now();
        app.Step();
        renderer.WaitForPresentedFrame();
        show.push_back(Ms(Clock::now() - s0));
        while (!taker->heard) {
            const auto f0 = Clock::now();
            app.Step();
            longestWaiting = std::max(longestWaiting, Ms(Clock::now() - f0));
        }
        // What the capture adds: the time to the file less the two frames' own drawing.
        added.push_back(Ms(Clock::now() - c0) - 2 * ordinary);
        if (!taker->written) {
            state.SkipWithError("the capture was not written");
            break;
        }
        const auto& shownPixels = taker->shown->pixels32();
        const auto* shownBytes = reinterpret_cast<const std::uint8_t*>(shownPixels.data());
        std::vector<std::uint8_t> rgba(shownBytes, shownBytes + shownPixels.size() * 4);
        const auto e0 = Clock::now();
        auto png = EncodePNG(w, h, rgba, RowOrder::BottomFirst);
        benchmark::DoNotOptimize(png.data());
        encode.push_back(Ms(Clock::now() - e0));
    }
    std::filesystem::remove_all(dir);
    const double ordinary = Median(plain), captured = Median(capture), shown = Median(show);
    state.counters["capture_to_file_added_ms"] = Median(added);
    state.counters["encode_ms"] = Median(encode);
    state.counters["ordinary_frame_ms"] = ordinary;
    state.counters["capture_frame_ms"] = captured;
    state.counters["show_frame_ms"] = shown;
    state.counters["longest_frame_waiting_ms"] = longestWaiting;
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    benchfig::Record("P8 screenshot button to file " + size + " (beyond drawing) vs PNG encode",
                     Median(added), Median(encode), "ms", "<= 1.3x");
    benchfig::Record("P8 screenshot button " + size + ": capture frame vs an ordinary one",
                     captured, ordinary, "ms", "beyond it <= 8 ms");
    benchfig::Record("P8 screenshot button " + size + ": capture frame beyond an ordinary one",
                     captured - ordinary, 8.0, "ms", "<= 8 ms");
    benchfig::Record(
        "P8 screenshot button " + size + ": frame showing the picture beyond an ordinary one",
        shown - ordinary, 8.0, "ms", "<= 8 ms");
    benchfig::Record("P8 screenshot button " + size + ": longest frame while writing",
                     longestWaiting, 8.0, "ms", "<= 8 ms");
}
BENCHMARK(BM_ScreenShotToFile)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    benchfig::UseOffscreenVideoByDefault();
    return benchfig::RunAndPrintFigures(argc, argv);
}
