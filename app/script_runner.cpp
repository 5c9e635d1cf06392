/*
 * Plays a parsed script from inside the frame loop. Each turn of OnPollInput hands the current
 * command to Advance, which answers true when the command is over, whether it worked or failed,
 * and false to be called again next frame. Commands that put touches, keys or text into the
 * injected source wait for that input to settle before they finish. Progress lives in a few shared
 * fields whose meaning depends on the command, so they are cleared between commands. The first
 * failure is printed, asks the App to quit and stops the script.
 */
#include "app/script_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/actionable.h"
#include "app/object_lookup.h"
#include "app/scene_dump.h"
#include "app/scroll_to.h"
#include "app/widget_state.h"
#include "platform/core/app.h"
#include "platform/core/busy.h"
#include "platform/core/log.h"
#include "platform/input/injected_input_source.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace app {

namespace {

std::string Frames(long long n) {
    return std::to_string(n) + (n == 1 ? " frame" : " frames");
}

// Release shares the on-screen check but has no coordinates to fail on, so it needs no verb here.
const char* VerbOf(ScriptOp op) {
    switch (op) {
        case ScriptOp::TapObject:
            return "tap-object";
        case ScriptOp::PressObject:
            return "press-object";
        case ScriptOp::DragObject:
            return "drag-object";
        case ScriptOp::ScrollTo:
            return "scroll-to";
        case ScriptOp::Tap:
            return "tap";
        case ScriptOp::Press:
            return "press";
        case ScriptOp::Move:
            return "move";
        case ScriptOp::Drag:
            return "drag";
        default:
            return "";
    }
}

// The dumped value as a script writes it: true/false, numbers without trailing zeros, text.
bool SameValue(const nlohmann::ordered_json& got, const std::string& want) {
    if (got.is_boolean()) return want == (got.get<bool>() ? "true" : "false");
    if (got.is_number()) {
        char* end = nullptr;
        double w = std::strtod(want.c_str(), &end);
        if (want.empty() || *end != '\0') return false;
        double g = got.get<double>();
        // The slack is 0.0001 up to a wanted size of 1 and grows with it after that: 0.5 accepts
        // 0.50005, and 2000 accepts anything within 0.2.
        return std::fabs(g - w) <= 1e-4 * std::max(1.0, std::fabs(w));
    }
    return got.is_string() && got.get<std::string>() == want;
}

std::string Shown(const nlohmann::ordered_json& value) {
    return value.is_string() ? "\"" + value.get<std::string>() + "\"" : value.dump();
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, engine::InjectedInputSource& source)
    : commands_(std::move(commands)), source_(source) {}

void ScriptRunner::OnPollInput() {
    // Commands that need no frame run back to back; the first that must wait ends the turn.
    while (!failed() && next_ < commands_.size()) {
        const ScriptCommand& cmd = commands_[next_];
        if (!Advance(cmd)) return;
        ++next_;
        // The next command must find `busy_` false to know this is its first turn, and its counts
        // must start from zero.
        busy_ = false;
        counter_ = 0;
        waited_ = 0;
        steady_ = 0;
        acting_ = false;
    }
}

// Two places can still hold input: events waiting in the source, and whatever Input has not
// finished with. Without an Input service only the source counts.
bool ScriptRunner::InputSettled() const {
    engine::Input* input = engine::Input::Current();
    return source_.pendingCount() == 0 && (!input || input->idle());
}

// The message stays in `failure_`, and the host turns a failed run into exit code 1. Callers still
// have to end their own turn after this.
void ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& why) {
    failure_ = "script line " + std::to_string(cmd.line) + ": " + why;
    // Names come from the script's bytes: shown escaped, as the log shows them.
    const std::string shown = engine::EscapeControlCharacters(failure_);
    std::fprintf(stderr, "%s\n", shown.c_str());
    engine::App::Current().Quit();
}

bool ScriptRunner::Advance(const ScriptCommand& cmd) {
    const bool starting = !busy_;
    busy_ = true;
    switch (cmd.op) {
        case ScriptOp::Wait:
            // `wait 2` gives up two turns and finishes on the third, where the next command starts
            // at once; `wait 0` costs no frame.
            if (starting) counter_ = cmd.frames;
            if (counter_ == 0) return true;
            --counter_;
            return false;

        case ScriptOp::WaitUntilObject:
            if (FindActiveObject(cmd.text)) return true;
            // The look comes before the limit, so even a limit of 0 checks once.
            if (counter_ >= cmd.frames) {
                Fail(cmd, "wait-until-object " + cmd.text + ": no active object after " +
                              Frames(cmd.frames));
                return true;
            }
            ++counter_;
            return false;

        case ScriptOp::WaitUntilIdle:
            return WaitUntilIdle(cmd);

        case ScriptOp::Expect:
            Expect(cmd);
            return true;

        case ScriptOp::Tap:
        case ScriptOp::Press:
        case ScriptOp::Move:
        case ScriptOp::Release:
            // A failed command answers true: OnPollInput then moves on and its loop ends on
            // failed().
            if (starting && !OnScreen(cmd)) return true;
            if (starting) {
                float x = cmd.args.empty() ? 0 : cmd.args[0];
                float y = cmd.args.size() < 2 ? 0 : cmd.args[1];
                if (cmd.op == ScriptOp::Tap) source_.Tap(x, y);
                if (cmd.op == ScriptOp::Press) source_.Press(x, y);
                if (cmd.op == ScriptOp::Move) source_.Move(x, y);
                if (cmd.op == ScriptOp::Release) source_.Release();
            }
            // Not finished on the turn that queued the input, which leaves Input a frame to take
            // it.
            return !starting && InputSettled();

        case ScriptOp::Drag:
            if (starting && !OnScreen(cmd)) return true;
            if (starting) {
                dragFrom_ = {cmd.args[0], cmd.args[1]};
                dragTo_ = {cmd.args[2], cmd.args[3]};
                dragSteps_ = cmd.frames;
            }
            return StepDrag();

        case ScriptOp::TapObject:
        case ScriptOp::PressObject:
        case ScriptOp::DragObject:
            return ObjectCommand(cmd);

        case ScriptOp::ScrollTo:
            return ScrollTo(cmd);

        case ScriptOp::Key:
            if (starting) {
                engine::KeyCode key = engine::KeyCodeFromName(cmd.text);
                if (key == engine::KeyCode::None) key = engine::KeyCode::Escape;  // parse checked
                // Shift goes down before the key and up after it, so the key arrives while shift
                // is held.
                if (cmd.shift) source_.KeyDown(engine::KeyCode::LeftShift);
                source_.Key(key);
                if (cmd.shift) source_.KeyUp(engine::KeyCode::LeftShift);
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
                // Set before the request, so the answer is not overwritten however soon it comes.
                // The callback holds `this`, so the runner must outlive the request.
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
            if (!WriteSceneDump(cmd.text))
                Fail(cmd, "dump " + cmd.text + ": could not write the file");
            return true;

        case ScriptOp::Quit:
            engine::App::Current().Quit();
            return true;
    }
    return true;
}

bool ScriptRunner::OnScreen(const ScriptCommand& cmd) {
    // A finger cannot touch outside the screen; a script that does has the wrong size in mind.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Coordinates come in pairs, so a drag has both ends checked. Writing `i + 1 < size` keeps an
    // empty list out of the loop, where `size - 1` would wrap around.
    for (size_t i = 0; i + 1 < cmd.args.size(); i += 2) {
        const float x = cmd.args[i], y = cmd.args[i + 1];
        if (x < 0 || y < 0 || x >= static_cast<float>(w) || y >= static_cast<float>(h)) {
            Fail(cmd, fmt::format("{} {} {}: off the screen ({}x{})", VerbOf(cmd.op), x, y, w, h));
            return false;
        }
    }
    return true;
}

bool ScriptRunner::WaitActionable(const ScriptCommand& cmd, const std::string& verb) {
    // The previous command's input lands first, so the check sees the screen it left.
    if (!InputSettled()) return false;
    ActionableCheck check = CheckActionable(cmd.text);
    if (check.ok()) {
        // A player presses what has been there to see for a moment, not what shows for one
        // frame between a loading panel and the fade that follows it.
        if (steady_ > 0 && !(*check.point == point_)) steady_ = 0;
        point_ = *check.point;
        if (++steady_ >= kSettledFrames) return true;
        ++waited_;
        return false;
    }
    steady_ = 0;
    if (waited_ >= cmd.limit) {
        Fail(cmd, verb + " " + cmd.text + ": " + check.why + " after " + Frames(cmd.limit));
        return false;
    }
    ++waited_;
    return false;
}

bool ScriptRunner::ObjectCommand(const ScriptCommand& cmd) {
    if (!acting_) {
        // False means either still waiting or given up; failed() tells them apart, so a failure
        // ends the command.
        if (!WaitActionable(cmd, VerbOf(cmd.op))) return failed();
        // From here the check is not repeated: the press itself may move or cover the object, and
        // a tap must be sent only once.
        acting_ = true;
        counter_ = 0;
        switch (cmd.op) {
            case ScriptOp::TapObject:
                source_.Tap(point_.x, point_.y);
                return false;
            case ScriptOp::PressObject:
                source_.Press(point_.x, point_.y);
                return false;
            default:
                dragFrom_ = point_;
                dragTo_ = {cmd.args[0], cmd.args[1]};
                dragSteps_ = cmd.frames;
                break;
        }
    }
    if (cmd.op == ScriptOp::DragObject) return StepDrag();
    return InputSettled();
}

bool ScriptRunner::StepDrag() {
    // One step a frame: press, N moves along the line, release; then let input settle.
    const long long n = dragSteps_;
    if (counter_ == 0) {
        source_.Press(dragFrom_.x, dragFrom_.y);
    } else if (counter_ <= n) {
        // With N = 4 the moves land at 1/4, 1/2, 3/4 and the full distance, so the finger reaches
        // the end point before the release.
        float t = static_cast<float>(counter_) / static_cast<float>(n);
        source_.Move(dragFrom_.x + (dragTo_.x - dragFrom_.x) * t,
                     dragFrom_.y + (dragTo_.y - dragFrom_.y) * t);
    } else if (counter_ == n + 1) {
        source_.Release();
    } else {
        return InputSettled();
    }
    ++counter_;
    return false;
}

bool ScriptRunner::ScrollTo(const ScriptCommand& cmd) {
    // A drag in flight: let it play out, then look again.
    if (scroll_.active()) {
        scroll_.Step(source_);
        return false;
    }
    // Plans are made from the screen as it stands, so the last drag's input has to be in first.
    if (!InputSettled()) return false;
    // Answers true when the limit has run out, which ends the command, and false to try again.
    // Only turns spent waiting count here; the drags have their own limit.
    auto waitOrFail = [&](const std::string& why) {
        if (waited_ >= cmd.limit) {
            Fail(cmd, "scroll-to " + cmd.text + ": " + why + " after " + Frames(cmd.limit));
            return true;
        }
        ++waited_;
        return false;
    };
    engine::SceneObject* target = FindActiveObject(cmd.text);
    if (!target) return waitOrFail("no active object of that name");
    ScrollPlan plan = PlanScrollTo(*target);
    if (plan.error.size()) {
        Fail(cmd, "scroll-to " + cmd.text + ": " + plan.error);
        return true;
    }
    if (plan.done) return true;
    // The finger goes down inside the list; whatever is drawn over that point gets it instead.
    if (std::string cover = CoverAt(*plan.view, plan.from); !cover.empty())
        return waitOrFail(cover);
    // The plan after the last allowed drag is still checked for done above; only asking for one
    // more fails.
    if (++counter_ > kMaxScrollDrags) {
        Fail(cmd, "scroll-to " + cmd.text + ": still not fully visible after " +
                      std::to_string(kMaxScrollDrags) + " drags");
        return true;
    }
    scroll_.Begin(plan);
    scroll_.Step(source_);
    return false;
}

bool ScriptRunner::WaitUntilIdle(const ScriptCommand& cmd) {
    std::vector<engine::BusyItem> busy = engine::CollectBusy(engine::App::Current());
    if (busy.empty() && InputSettled()) {
        // Here `waited_` counts idle turns in a row, since one quiet frame between two busy ones
        // proves nothing; a busy turn sets it back to zero.
        if (++waited_ >= kSettledFrames) return true;
    } else {
        waited_ = 0;
    }
    if (counter_ >= cmd.frames) {
        std::string what = busy.empty() ? "input still arriving" : engine::DescribeBusy(busy);
        Fail(cmd, "wait-until-idle: still busy after " + Frames(cmd.frames) + ": " + what);
        return true;
    }
    ++counter_;
    return false;
}

void ScriptRunner::Expect(const ScriptCommand& cmd) {
    const std::string head = "expect " + cmd.text + " " + cmd.property + " " + cmd.value + ": ";
    engine::SceneObject* object = FindActiveObject(cmd.text);
    // Only an inactive object can answer "active false".
    if (!object && cmd.property == "active") object = FindObject(cmd.text);
    if (!object) {
        Fail(cmd, head + "no active object of that name");
        return;
    }
    nlohmann::ordered_json state = ObjectState(*object);
    // Asked first because [] on a missing key would add a null to the state.
    if (!state.contains(cmd.property)) {
        Fail(cmd, head + "the object has no " + cmd.property);
        return;
    }
    if (!SameValue(state[cmd.property], cmd.value)) {
        Fail(cmd, head + "it is " + Shown(state[cmd.property]));
    }
}

}  // namespace app
