// The entry point. Kept apart from the game's code, whose root class is also called main.
#include <cstdio>

#include "app/command_line.h"
#include "app/host.h"
#include "app/quit_signal.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "tavotown: %s\n%s", parsed.error.c_str(), app::Usage());
        return 2;
    }
    app::InstallQuitSignalHandlers();
    return app::RunHost(*parsed.options);
}
