#pragma once
// Plays a script against the running game, as a player's finger would: it injects input
// before each frame's poll and checks the scene between frames. Commands that act on a named
// object wait, like a player, until the object can be pressed.
#include <functional>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/scroll_to.h"
#include "platform/core/service.h"

namespace engine {
class InjectedInputSource;
class Input;
}  // namespace engine

namespace app {

class ScriptRunner : public engine::Service {
public:
    ScriptRunner(std::vector<ScriptCommand> commands, engine::InjectedInputSource& source);

    // Runs before the input service polls, so injected events count in this very frame.
    void OnPollInput() override;

    bool finished() const { return next_ >= commands_.size() && !busy_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // Frames the game must stay settled before wait-until-idle counts it idle, and an object
    // actionable before a command acts on it: a scene change can leave a frame between its
    // steps with nothing in flight.
    static constexpr int kSettledFrames = 3;

private:
    // Runs the current command's next step; true when it is done and the next may start.
    bool Advance(const ScriptCommand& cmd);
    bool InputSettled() const;
    void Fail(const ScriptCommand& cmd, const std::string& why);
    // False (and the command failed) when one of its points lies off the screen.
    bool OnScreen(const ScriptCommand& cmd);
    // An object command's wait: true once the object is actionable (`point_` holds its
    // centre); fails the command after its limit.
    bool WaitActionable(const ScriptCommand& cmd, const std::string& verb);
    bool ObjectCommand(const ScriptCommand& cmd);
    bool StepDrag();
    bool ScrollTo(const ScriptCommand& cmd);
    bool WaitUntilIdle(const ScriptCommand& cmd);
    void Expect(const ScriptCommand& cmd);

    std::vector<ScriptCommand> commands_;
    engine::InjectedInputSource& source_;
    size_t next_ = 0;
    bool busy_ = false;      // the current command has started
    long long counter_ = 0;  // frames waited, drag step, scroll attempts
    long long waited_ = 0;   // frames an object command has waited for its object
    int steady_ = 0;         // frames in a row it has been actionable at `point_`
    bool acting_ = false;    // the object was actionable and the input is on its way
    engine::Vec2 point_;     // where the finger goes down
    engine::Vec2 dragFrom_, dragTo_;
    long long dragSteps_ = 0;
    bool awaitingFile_ = false;
    bool fileWritten_ = false;
    std::string failure_;
    ScrollDrag scroll_;
};

}  // namespace app
