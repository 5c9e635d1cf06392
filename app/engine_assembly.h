#pragma once
// Puts the engine together for a run: every service in frame order, the art and sounds, the
// renderer, and the game's scenes and templates. The host and integration tests share it.
#include <memory>

#include "app/command_line.h"

namespace engine {
class App;
class Input;
class InputSource;
}  // namespace engine

namespace app {

// Adds the services after whatever the caller added first (a script runner must come before
// input). False, with the reason on stderr, when no renderer could be made.
bool AssembleEngine(engine::App& app, const CommandLine& options,
                    std::unique_ptr<engine::InputSource> source);

}  // namespace app
