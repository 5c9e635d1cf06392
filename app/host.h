#pragma once
// Runs the game: builds the engine context for a window or for headless play, starts the boot
// scene and drives the frame loop until quit or the frame limit.
#include "app/command_line.h"

namespace app {

// Answers the process exit code.
int RunHost(const CommandLine& options);

}  // namespace app
