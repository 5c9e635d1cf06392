#pragma once
// Scripted play: one command a line, '#' starts a comment.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp {
    Wait,             // wait N (frames)
    WaitUntilObject,  // wait-until-object NAME [N]
    Tap,              // tap X Y
    Press,            // press X Y
    Move,             // move X Y
    Release,          // release
    Drag,             // drag X1 Y1 X2 Y2 N
    TapObject,        // tap-object NAME
    ScrollTo,         // scroll-to NAME
    Key,              // key escape|backspace
    Type,             // type TEXT
    Screenshot,       // screenshot FILE
    Dump,             // dump FILE
    Quit,             // quit
};

struct ScriptCommand {
    ScriptOp op;
    int line = 0;              // 1-based, for messages
    std::vector<float> args;   // coordinates
    long long frames = 0;      // wait, wait-until-object limit, drag steps
    std::string text;          // names, keys, text, files
};

inline constexpr long long kDefaultWaitUntilFrames = 600;

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: why" when the script is unusable
    bool ok() const { return error.empty(); }
};

ParsedScript ParseScript(const std::string& source);

}  // namespace app
