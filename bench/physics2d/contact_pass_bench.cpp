// What the trigger contact pass costs a frame: n boxes scattered over a town-sized area, each
// moving a little every frame, so overlaps begin and end as in play.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/app.h"
#include "platform/physics2d/trigger_collider_2d.h"
#include "platform/physics2d/trigger_contacts_2d.h"
#include "platform/physics2d/trigger_handler_2d.h"

namespace {

class Counter : public engine::Component, public engine::ITriggerHandler2D {
public:
    long long notices = 0;
    void OnTriggerEnter2D(engine::TriggerCollider2D*) override { ++notices; }
    void OnTriggerStay2D(engine::TriggerCollider2D*) override { ++notices; }
    void OnTriggerExit2D(engine::TriggerCollider2D*) override { ++notices; }
};

void BM_ContactPass(benchmark::State& state) {
    engine::App app;
    auto& contacts = app.Add(std::make_unique<engine::TriggerContacts2D>());
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::SceneObject*> objects;
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % 10000) / 10000.0f;
    };
    for (int i = 0; i < n; ++i) {
        auto* o = engine::SceneObject::Create("o");
        o->transform()->SetLocalPosition({next() * 2048 - 1024, next() * 1024 - 512, 0});
        o->AddComponent<engine::TriggerCollider2D>()->size = {150, 150};
        o->AddComponent<Counter>();
        objects.push_back(o);
    }
    app.Step();
    int frame = 0;
    for (auto _ : state) {
        // One object in ten moves each frame, as a drag and a few tweens would.
        for (int i = frame % 10; i < n; i += 10) {
            engine::Vec3 p = objects[i]->transform()->localPosition();
            objects[i]->transform()->SetLocalPosition({p.x + (frame % 2 ? 7.f : -7.f), p.y, 0});
        }
        contacts.Step();
        ++frame;
    }
    state.counters["contacts"] = static_cast<double>(contacts.contactCount());
}
BENCHMARK(BM_ContactPass)->Arg(10)->Arg(100)->Arg(400);

}  // namespace

BENCHMARK_MAIN();
