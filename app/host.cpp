#include "app/host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/engine_assembly.h"
#include "app/script_runner.h"
#include "app/start_trace.h"
#include "platform/core/app.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/idle_gate.h"
#include "platform/core/log.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input_source.h"
#include "platform/render/renderer.h"
#include "scenes/game_scenes.h"

namespace app {

namespace {

// A window with a script still needs the window's own events (close, resize, focus).
class ScriptedWindowSource : public engine::InputSource {
public:
    engine::InjectedInputSource injected;
    void Poll(std::vector<engine::InputEvent>& out) override {
        std::vector<engine::InputEvent> window;
        sdl_.Poll(window);
        for (auto& e : window) {
            // The player's mouse must not fight the script; the window's own events still count.
            if (e.type == engine::InputEventType::QuitRequest ||
                e.type == engine::InputEventType::WindowResize ||
                e.type == engine::InputEventType::FocusChange)
                out.push_back(e);
        }
        injected.Poll(out);
    }

private:
    engine::SdlInputSource sdl_;
};

// A line about the script on the terminal; the script's own bytes are shown escaped, so a
// hostile file cannot drive the terminal.
void ScriptLine(const std::string& text) {
    const std::string shown = engine::EscapeControlCharacters(text);
    std::fprintf(stderr, "%s\n", shown.c_str());
}

bool ReadScript(const std::string& file, ParsedScript& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        ScriptLine("tavotown: cannot read script " + file + ": it is a folder");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptLine("tavotown: cannot read script " + file);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        ScriptLine("tavotown: cannot read script " + file);
        return false;
    }
    out = ParseScript(text.str());
    if (!out.ok()) {
        ScriptLine("script " + out.error);
        return false;
    }
    return true;
}

// A hidden or minimised window draws nothing, so its loop need not run at the frame rate: it
// sleeps in SDL's event wait until an event comes or this tick is due. The tick stays well
// under the longest step the clock takes (a third of a second), so timers, tweens and the
// game's clock keep pace with the wall while nobody watches.
constexpr int kHiddenTickMs = 100;

// Any input this frame, or still held or carried: a player at work keeps the loop at full rate.
bool InputCame(const engine::App& app) {
    const engine::Input* input = app.Get<engine::Input>();
    if (!input) return false;
    return input->eventsThisFrame() > 0 || !input->idle() || input->anyKey() ||
           input->touchCount() > 0;
}

// `idle` is the window's idle gate, or none where every frame must run (a script drives it).
// Answers the seconds it slept idle (0 when it only held the frame rate).
double WaitForNextFrame(engine::App& app, engine::FramePacer& pacer, engine::IdleGate* idle) {
    const engine::Renderer* renderer = app.Get<engine::Renderer>();
    if (renderer && renderer->windowHidden()) {
        // Nothing is drawn, so only what waits on time or input decides; idle, it sleeps longer.
        double sleep = kHiddenTickMs / 1000.0;
        if (idle) sleep = std::max(sleep, idle->AfterFrame(app, false, InputCame(app)));
        SDL_WaitEventTimeout(nullptr, static_cast<int>(sleep * 1000));
        pacer.Restart();
        return sleep;
    }
    // A window holds its frame-rate target; without one, a sensible 60.
    const int target = app.settings().targetFrameRate > 0 ? app.settings().targetFrameRate : 60;
    if (idle) {
        // A frame that drew nothing new leaves `presented` unset; one that did not render
        // keeps the last drawn frame's answer.
        const bool presented = !renderer || renderer->stats().presented;
        // A window uncovered, resized or shown again is drawn by the next frame even if nothing
        // changed: the loop must reach that frame before it sleeps on.
        const bool changed = presented || (renderer && renderer->redrawRequested());
        const double sleep = idle->AfterFrame(app, changed, InputCame(app));
        if (sleep > 1.0 / target) {
            // Woken early by any event (input, the window shown or resized).
            SDL_WaitEventTimeout(nullptr, static_cast<int>(sleep * 1000));
            pacer.Restart();
            return sleep;
        }
    }
    pacer.Wait(target);
    return 0;
}

}  // namespace

int RunHost(const CommandLine& options) {
    // From here: the engine's assembly (renderer, store, catalogue) counts as start-up.
    std::optional<StartTrace> trace;
    if (!options.traceStart.empty()) trace.emplace();
    ParsedScript script;
    if (!options.script.empty() && !ReadScript(options.script, script)) return 1;

    engine::AppOptions appOptions;
    // Headless play runs on a fixed clock so every run repeats exactly.
    appOptions.fixedClock = options.headless;
    appOptions.fixedDeltaTime = options.fixedDt;
    engine::App engineApp(appOptions);
    engineApp.log().PinOn(options.log);

    // Services run their frame steps in this order: the script injects before input polls.
    ScriptRunner* runner = nullptr;
    engine::InjectedInputSource* injected = nullptr;
    std::unique_ptr<engine::InputSource> source;
    if (options.headless) {
        auto s = std::make_unique<engine::InjectedInputSource>();
        injected = s.get();
        source = std::move(s);
    } else if (!options.script.empty()) {
        auto s = std::make_unique<ScriptedWindowSource>();
        injected = &s->injected;
        source = std::move(s);
    } else {
        source = std::make_unique<engine::SdlInputSource>();
    }
    if (!options.script.empty()) {
        runner =
            &engineApp.Add(std::make_unique<ScriptRunner>(std::move(script.commands), *injected));
    }
    if (!AssembleEngine(engineApp, options, std::move(source))) return 1;
    if (!options.headless) SDL_DisableScreenSaver();  // the player is watching, not typing

    const std::string startScene = options.scene.empty() ? scenes::kBootScene : options.scene;
    if (!engineApp.scenes().LoadScene(startScene)) {
        std::fprintf(stderr, "tavotown: no scene named '%s'\n", startScene.c_str());
        return 1;
    }

    engine::FramePacer pacer;
    // Only a window the player drives may idle: headless and scripted runs go frame for frame.
    engine::IdleGate idleGate;
    engine::IdleGate* idle = options.script.empty() ? &idleGate : nullptr;
    long long frames = 0;
    double slept = 0;
    while (!engineApp.quitRequested() && (options.frames < 0 || frames < options.frames)) {
        // The step after an idle sleep covers the whole sleep: it was no stall, and clamping it
        // would leave the game's clock (and what waits on it) behind the wall.
        const double longestStep = engineApp.time().maximumDeltaTime;
        if (slept > 0)
            engineApp.time().maximumDeltaTime = std::max(longestStep, slept + longestStep);
        engineApp.Step();
        engineApp.time().maximumDeltaTime = longestStep;
        ++frames;
        if (trace) trace->AfterFrame(engineApp);
        // A headless script with no frame limit ends the run when it ends.
        if (runner && options.headless && options.frames < 0 && runner->finished()) break;
        slept = options.headless ? 0 : WaitForNextFrame(engineApp, pacer, idle);
    }
    engineApp.RunQuitSteps();
    if (trace && !trace->Write(options.traceStart))
        std::fprintf(stderr, "tavotown: cannot write the start trace %s\n",
                     options.traceStart.c_str());
    if (!options.headless) SDL_EnableScreenSaver();
    return runner && runner->failed() ? 1 : 0;
}

}  // namespace app
