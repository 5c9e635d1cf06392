#pragma once
// The executable's options.
#include <optional>
#include <string>

namespace app {

struct CommandLine {
    bool headless = false;
    int width = 1280;
    int height = 720;
    long long frames = -1;  // -1: run until quit
    std::string script;
    std::string dataDir;
    std::string resourcesDir;
    std::string adsFile;
    bool galleryPermissionGranted = true;
    bool log = false;
    double fixedDt = 1.0 / 60.0;
    std::string traceStart;  // file for the start's timings (app/start_trace.h), or none
    std::string scene;  // start directly in a registered scene (developing screens)
};

struct ParseResult {
    std::optional<CommandLine> options;  // empty: bad arguments
    std::string error;                   // why, for the user
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
const char* Usage();

}  // namespace app
