// The snapshot crop of a 1024 x 740 render against a real memcpy of the same buffer into one
// that is allocated and touched beforehand (so page faults weigh on neither side): the crop's
// scans should cost at most two copies. Run:
//   build/bin/bench_avatar_snap
// and read the "ratio" counter of the Crop/Copy pairs (crop time / copy time), or the figure
// lines at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "avatar/snap/snap_crop.h"
#include "bench/support/bench_main.h"
#include "bench/support/figure.h"

namespace {

using engine::Color32;
using engine::Texture2D;

constexpr int kW = 1024, kH = 740;

enum class Scene { Avatar, Empty, Full };

// An avatar-like render: a transparent background with an opaque body and head (ellipses
// with soft edges), as the avatar camera draws it.
std::shared_ptr<Texture2D> MakeRender(Scene scene) {
    auto render = std::make_shared<Texture2D>(kW, kH);
    std::vector<Color32> px(size_t(kW) * kH, Color32{0, 0, 0, 0});
    auto ellipse = [&](float cx, float cy, float rx, float ry) {
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const float u = (x - cx) / rx, v = (y - cy) / ry, d = u * u + v * v;
                if (d < 1)
                    px[size_t(y) * kW + x] = {200, 150, 120, std::uint8_t(d < 0.9f ? 255 : 60)};
            }
        }
    };
    if (scene == Scene::Avatar) {
        ellipse(512, 260, 170, 160);  // body
        ellipse(512, 520, 150, 130);  // head
    } else if (scene == Scene::Full) {
        for (auto& p : px) p = {90, 90, 90, 255};
    }
    render->SetPixels32(px);
    return render;
}

std::shared_ptr<Texture2D> PlainCopy(const Texture2D& render) {
    auto copy = std::make_shared<Texture2D>(render.width(), render.height());
    copy->SetPixels32(render.pixels32());
    return copy;
}

void BM_Crop(benchmark::State& state) {
    auto render = MakeRender(Scene(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(avatarsnap::CropToOpaque(*render));
}
BENCHMARK(BM_Crop)->Arg(int(Scene::Avatar))->Arg(int(Scene::Empty))->Arg(int(Scene::Full));

void BM_PlainCopy(benchmark::State& state) {
    auto render = MakeRender(Scene::Avatar);
    for (auto _ : state) benchmark::DoNotOptimize(PlainCopy(*render));
}
BENCHMARK(BM_PlainCopy);

// Both in one run, interleaved so they see the same machine state; the ratio is the answer.
void BM_CropOverCopy(benchmark::State& state) {
    auto render = MakeRender(Scene(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration crop{}, copy{};
    const auto& source = render->pixels32();
    std::vector<Color32> target(source.size(), Color32{1, 2, 3, 4});  // touched: no faults
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(avatarsnap::CropToOpaque(*render));
        auto t1 = Clock::now();
        std::memcpy(target.data(), source.data(), source.size() * sizeof(Color32));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        crop += t1 - t0;
        copy += t2 - t1;
    }
    const double cropMs = std::chrono::duration<double, std::milli>(crop).count();
    const double copyMs = std::chrono::duration<double, std::milli>(copy).count();
    const double n = double(state.iterations());
    state.counters["crop_ms"] = cropMs / n;
    state.counters["copy_ms"] = copyMs / n;
    state.counters["ratio"] = copyMs > 0 ? cropMs / copyMs : 0;
    static const char* const kNames[] = {"avatar", "empty", "full"};
    benchfig::Record(std::string("P5 snapshot crop of a 1024x740 render (") +
                         kNames[state.range(0)] + ") vs memcpy",
                     cropMs / n, copyMs / n, "ms", "<= 2x");
}
BENCHMARK(BM_CropOverCopy)
    ->Arg(int(Scene::Avatar))
    ->Arg(int(Scene::Empty))
    ->Arg(int(Scene::Full))
    ->ArgNames({"scene"});

}  // namespace

int main(int argc, char** argv) {
    return benchfig::RunAndPrintFigures(argc, argv);
}
