// Frame-loop cost per component: 10,000 components with an empty Update, spread over objects
// in a shallow tree as a real scene would hold them.
#include <benchmark/benchmark.h>

#include "platform/core/app.h"

namespace {

class EmptyUpdate : public engine::Component {
protected:
    void Update() override {}
};

void BM_FrameLoopEmptyUpdates(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    engine::App app;
    engine::SceneObject* group = nullptr;
    for (int i = 0; i < components; ++i) {
        if (i % 100 == 0) group = engine::SceneObject::Create("group");
        engine::SceneObject::Create("o", group)->AddComponent<EmptyUpdate>();
    }
    app.Step();  // the starts
    for (auto _ : state) app.Step();
    state.counters["s_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * components,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
