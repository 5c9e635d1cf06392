#include "app/script_runner.h"

#include <algorithm>
#include <cstdio>

#include "app/object_lookup.h"
#include "app/scene_dump.h"
#include "app/scroll_to.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace app {

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, engine::InjectedInputSource& source)
    : commands_(std::move(commands)), source_(source) {}

void ScriptRunner::OnPollInput() {
    // Commands that need no frame run back to back; the first that must wait ends the turn.
    while (!failed() && next_ < commands_.size()) {
        const ScriptCommand& cmd = commands_[next_];
        if (!Advance(cmd)) return;
        ++next_;
        busy_ = false;
        counter_ = 0;
    }
}

bool ScriptRunner::InputSettled() const {
    engine::Input* input = engine::Input::Current();
    return source_.pendingCount() == 0 && (!input || input->idle());
}

void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& why) {
    failure_ = "script line " + std::to_string(cmd.line) + ": " + why;
    std::fprintf(stderr, "%s\n", failure_.c_str());
    engine::App::Current().Quit();
}

bool ScriptRunner::Advance(const ScriptCommand& cmd) {
    const bool starting = !busy_;
    busy_ = true;
    switch (cmd.op) {
        case ScriptOp::Wait:
            if (starting) counter_ = cmd.frames;
            if (counter_ == 0) return true;
            --counter_;
            return false;

        case ScriptOp::WaitUntilObject:
            if (FindActiveObject(cmd.text)) return true;
            if (counter_ >= cmd.frames) {
                Fail(cmd, "wait-until-object " + cmd.text + ": no active object after " +
                              std::to_string(cmd.frames) + " frames");
                return true;
            }
            ++counter_;
            return false;

        case ScriptOp::Tap:
        case ScriptOp::Press:
        case ScriptOp::Move:
        case ScriptOp::Release:
            if (starting) {
                float x = cmd.args.empty() ? 0 : cmd.args[0];
                float y = cmd.args.size() < 2 ? 0 : cmd.args[1];
                if (cmd.op == ScriptOp::Tap) source_.Tap(x, y);
                if (cmd.op == ScriptOp::Press) source_.Press(x, y);
                if (cmd.op == ScriptOp::Move) source_.Move(x, y);
                if (cmd.op == ScriptOp::Release) source_.Release();
            }
            return !starting && InputSettled();

        case ScriptOp::Drag: {
            // One step a frame: press, N moves along the line, release; then let input settle.
            const long long n = cmd.frames;
            if (counter_ == 0) {
                source_.Press(cmd.args[0], cmd.args[1]);
            } else if (counter_ <= n) {
                float t = static_cast<float>(counter_) / static_cast<float>(n);
                source_.Move(cmd.args[0] + (cmd.args[2] - cmd.args[0]) * t,
                             cmd.args[1] + (cmd.args[3] - cmd.args[1]) * t);
            } else if (counter_ == n + 1) {
                source_.Release();
            } else {
                return InputSettled();
            }
            ++counter_;
            return false;
        }

        case ScriptOp::TapObject:
            return TapObject(cmd);

        case ScriptOp::ScrollTo:
            return ScrollTo(cmd);

        case ScriptOp::Key:
            if (starting) {
                source_.Key(cmd.text == "escape" ? engine::KeyCode::Escape
                                                 : engine::KeyCode::Backspace);
            }
            return !starting && InputSettled();

        case ScriptOp::Type:
            if (starting) source_.Text(cmd.text);
            return !starting && InputSettled();

        case ScriptOp::Screenshot: {
            if (starting) {
                engine::Renderer* renderer = engine::Renderer::Current();
                if (!renderer) {
                    Fail(cmd, "screenshot: nothing renders in this run");
                    return true;
                }
                awaitingFile_ = true;
                fileWritten_ = false;
                renderer->SaveScreenshotNextFrame(cmd.text, [this](bool written) {
                    fileWritten_ = written;
                    awaitingFile_ = false;
                });
            }
            if (awaitingFile_) return false;
            if (!fileWritten_) Fail(cmd, "screenshot " + cmd.text + ": could not write the file");
            return true;
        }

        case ScriptOp::Dump:
            if (!WriteSceneDump(cmd.text)) Fail(cmd, "dump " + cmd.text + ": could not write the file");
            return true;

        case ScriptOp::Quit:
            engine::App::Current().Quit();
            return true;
    }
    return true;
}

bool ScriptRunner::TapObject(const ScriptCommand& cmd) {
    if (busy_ && counter_ > 0) return InputSettled();
    engine::SceneObject* target = FindActiveObject(cmd.text);
    if (!target) {
        Fail(cmd, "tap-object " + cmd.text + ": no active object of that name");
        return true;
    }
    std::optional<engine::Rect> rect = ScreenRectOf(*target);
    if (!rect || rect->width <= 0 || rect->height <= 0) {
        Fail(cmd, "tap-object " + cmd.text + ": the object has no extent on screen");
        return true;
    }
    float cx = rect->x + rect->width / 2, cy = rect->y + rect->height / 2;
    if (cx < 0 || cy < 0 || cx >= engine::Screen::width() || cy >= engine::Screen::height()) {
        Fail(cmd, "tap-object " + cmd.text + ": its centre is off screen");
        return true;
    }
    std::optional<engine::Rect> visible = VisibleRectOf(*target);
    if (!visible || cx < visible->x || cy < visible->y || cx >= visible->x + visible->width ||
        cy >= visible->y + visible->height) {
        Fail(cmd, "tap-object " + cmd.text + ": its centre is clipped away by a scroll view");
        return true;
    }
    source_.Tap(cx, cy);
    counter_ = 1;
    return false;
}

bool ScriptRunner::ScrollTo(const ScriptCommand& cmd) {
    // A drag in flight: let it play out, then look again.
    if (scroll_.active()) {
        scroll_.Step(source_);
        return false;
    }
    if (!InputSettled()) return false;
    engine::SceneObject* target = FindActiveObject(cmd.text);
    if (!target) {
        Fail(cmd, "scroll-to " + cmd.text + ": no active object of that name");
        return true;
    }
    ScrollPlan plan = PlanScrollTo(*target);
    if (plan.error.size()) {
        Fail(cmd, "scroll-to " + cmd.text + ": " + plan.error);
        return true;
    }
    if (plan.done) return true;
    if (++counter_ > kMaxScrollDrags) {
        Fail(cmd, "scroll-to " + cmd.text + ": still not fully visible after " +
                      std::to_string(kMaxScrollDrags) + " drags");
        return true;
    }
    scroll_.Begin(plan);
    scroll_.Step(source_);
    return false;
}

}  // namespace app
