// Frame-loop cost per component at 10,000 and 100,000 components, one in ten with an Update
// step and the rest with none, spread over objects in a shallow tree as a real scene holds
// them; against a plain loop of virtual calls over the same count, interleaved in each
// iteration. The aim: a frame costs at most 3x the plain loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_main.h"
#include "bench/support/figure.h"
#include "platform/core/app.h"

namespace {

using Clock = std::chrono::steady_clock;

class Counter : public engine::Component {
public:
    int* hits = nullptr;

protected:
    void Update() override { ++*hits; }
};

class NoSteps : public engine::Component {};

// The floor: what a hand-written game loop pays to call every component once.
struct Plain {
    virtual ~Plain() = default;
    virtual void Step(int& hits) = 0;
};
struct PlainCounter : Plain {
    void Step(int& hits) override { ++hits; }
};
struct PlainIdle : Plain {
    void Step(int&) override {}
};

void BM_FrameLoop(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    engine::App app;
    int hits = 0;
    std::vector<std::unique_ptr<Plain>> plain;
    engine::SceneObject* group = nullptr;
    for (int i = 0; i < components; ++i) {
        if (i % 100 == 0) group = engine::SceneObject::Create("group");
        auto* o = engine::SceneObject::Create("o", group);
        if (i % 10 == 0) {
            o->AddComponent<Counter>()->hits = &hits;
        } else {
            o->AddComponent<NoSteps>();
        }
    }
    // Made in a row of their own, as a hand-written loop would hold them.
    for (int i = 0; i < components; ++i) {
        if (i % 10 == 0) {
            plain.push_back(std::make_unique<PlainCounter>());
        } else {
            plain.push_back(std::make_unique<PlainIdle>());
        }
    }
    app.Step();  // the starts, and every step's first call
    app.Step();
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        app.Step();
        auto t1 = Clock::now();
        for (auto& p : plain) p->Step(hits);
        benchmark::DoNotOptimize(hits);
        floor += Clock::now() - t1;
        ours += t1 - t0;
    }
    const double n = double(state.iterations()) * components;
    const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / n;
    const double floorNs = std::chrono::duration<double, std::nano>(floor).count() / n;
    state.counters["ns_per_component"] = oursNs;
    state.counters["plain_ns_per_component"] = floorNs;
    state.counters["ratio"] = floorNs > 0 ? oursNs / floorNs : 0;
    benchfig::Record("P2 frame loop per component, " + std::to_string(components) +
                        " components vs plain virtual calls",
                    oursNs, floorNs, "ns", "<= 3x");
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchfig::RunAndPrintFigures(argc, argv);
}
