// The entry point. Kept apart from the game's code, whose root class is also called main.
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/host.h"
#include "app/quit_signal.h"
#include "app/window_video.h"

// Reads the command line, readies signals and video, then hands over to the host, whose exit code
// becomes the process's. Bad options or a window that cannot open answer 2.
int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "tavotown: %s\n%s", parsed.error.c_str(), app::Usage());
        return 2;
    }
    app::InstallQuitSignalHandlers();
    // Declared outside the branch so that it outlives RunHost.
    app::WindowVideo video;
    if (!parsed.options->headless) {
        if (std::string why = video.Open(); !why.empty()) {
            std::fprintf(stderr,
                         "tavotown: cannot open a window: %s; use --headless to run "
                         "without a display\n",
                         why.c_str());
            return 2;
        }
    }
    return app::RunHost(*parsed.options);
}
