// The avatar editor's two waits a player feels: opening it (the scene load to the first frame
// its menus answer a tap) and switching menus (the tap's handler, and the handler with the
// frame that shows the new menu). Headless, on the generated art, the fixed clock. Run:
//   SDL_VIDEODRIVER=offscreen build/bin/bench_avatar_editor
// A switch should fit in one 60 Hz frame (16.7 ms), drawing included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/engine_assembly.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/input/injected_input_source.h"
#include "platform/ui/image.h"

namespace testsupportless {
engine::SceneObject* Find(const engine::App& app, const std::string& name) {
    engine::SceneObject* found = nullptr;
    app.ForEachObject(
        [&](engine::SceneObject* o) {
            if (!found && o->name() == name) found = o;
        },
        false);
    return found;
}
}  // namespace testsupportless

namespace {

using Menu = Defines::eAvatarMenuType;

struct Editor {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tavo-bench-editor";
    engine::App app;
    bool ok = false;

    Editor() {
        std::filesystem::remove_all(data);
        app::CommandLine options;
        options.headless = true;
        options.dataDir = data.string();
        options.resourcesDir = TAVO_RESOURCES_DIR;
        ok = app::AssembleEngine(app, options, std::make_unique<engine::InjectedInputSource>());
        app.log().SetEnabled(false);  // as the game runs: the root switches the log off
    }
    ~Editor() { std::filesystem::remove_all(data); }

    // Loads the editor on a new avatar of `type`; the frames until its menus are ready.
    int Open(int type) {
        AvatarManager::s_res_name.clear();
        AvatarManager::s_type = type;
        app.scenes().LoadScene("scene_avatar");
        for (int frames = 1; frames <= 600; ++frames) {
            app.Step();
            UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance();
            if (menu && menu->IsReady()) return frames;
        }
        return -1;
    }
};

void BM_OpenEditor(benchmark::State& state) {
    Editor editor;
    if (!editor.ok) {
        state.SkipWithError("no headless engine");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        frames = editor.Open(static_cast<int>(state.range(0)));
        if (frames < 0) {
            state.SkipWithError("the editor did not open");
            return;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenEditor)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// Alternates between two menus with pickers and many items; `withFrame` adds the frame that
// lays out and draws the switched screen.
void Switch(benchmark::State& state, bool withFrame) {
    Editor editor;
    if (!editor.ok || editor.Open(1) < 0) {
        state.SkipWithError("the editor did not open");
        return;
    }
    UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance();
    bool hair = false;
    using Clock = std::chrono::steady_clock;
    Clock::duration worst{};
    for (auto _ : state) {
        hair = !hair;
        const auto t0 = Clock::now();
        menu->OnButtonClick(hair ? Menu::Hair : Menu::Shirt);
        if (withFrame) editor.app.Step();
        worst = std::max(worst, Clock::now() - t0);
    }
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}

void BM_SwitchMenu(benchmark::State& state) {
    Switch(state, false);
}
void BM_SwitchMenuAndFrame(benchmark::State& state) {
    Switch(state, true);
}
BENCHMARK(BM_SwitchMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchMenuAndFrame)->Unit(benchmark::kMillisecond);

// The same screen drawn again with nothing but the backdrop's shade changed: what any frame
// that draws costs here, to read the switch's own share off BM_SwitchMenuAndFrame.
void BM_RedrawFrame(benchmark::State& state) {
    Editor editor;
    if (!editor.ok || editor.Open(1) < 0) {
        state.SkipWithError("the editor did not open");
        return;
    }
    UIAvatarMainMenu::Instance()->OnButtonClick(Menu::Hair);
    editor.app.Step();
    engine::SceneObject* backdrop = testsupportless::Find(editor.app, "background");
    auto* image = backdrop ? backdrop->GetComponent<ui::Image>() : nullptr;
    if (!image) {
        state.SkipWithError("no backdrop");
        return;
    }
    const engine::Color shade = image->color;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        image->color = flip ? shade * 0.99f : shade;
        editor.app.Step();
    }
}
BENCHMARK(BM_RedrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
