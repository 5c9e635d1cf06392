#pragma once
// SIGTERM and SIGINT (a session logging out, Ctrl-C in a terminal, a test harness) end the game
// the way the player's quit does, so the quit steps and the final save run. The handler only
// sets a flag; a service reads it at the start of each frame and asks the App to quit. A second
// signal while the game is still quitting ends the process at once.
#include "platform/core/service.h"

namespace engine {
class App;
}  // namespace engine

namespace app {

// Call before SDL starts: SDL would otherwise install handlers of its own, whose quit event
// only a window's event queue ever reads.
void InstallQuitSignalHandlers();

// True once SIGTERM or SIGINT arrived.
bool QuitSignalReceived();

class QuitSignalWatch : public engine::Service {
public:
    explicit QuitSignalWatch(engine::App& app) : app_(app) {}
    void OnPollInput() override;

private:
    engine::App& app_;
};

}  // namespace app
