#pragma once
// Plays a script against the running game, as a player's finger would: it injects input
// before each frame's poll and checks the scene between frames.
#include <functional>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/scroll_to.h"
#include "platform/core/app.h"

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

private:
    // Runs the current command's next step; true when it is done and the next may start.
    bool Advance(const ScriptCommand& cmd);
    bool InputSettled() const;
    void Fail(const ScriptCommand& cmd, const std::string& why);
    bool TapObject(const ScriptCommand& cmd);
    bool ScrollTo(const ScriptCommand& cmd);

    std::vector<ScriptCommand> commands_;
    engine::InjectedInputSource& source_;
    size_t next_ = 0;
    bool busy_ = false;      // the current command has started
    long long counter_ = 0;  // frames waited, drag step, scroll attempts
    bool awaitingFile_ = false;
    bool fileWritten_ = false;
    std::string failure_;
    ScrollDrag scroll_;
};

}  // namespace app
