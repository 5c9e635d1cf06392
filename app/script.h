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
    TapObject,        // tap-object NAME [LIMIT]
    PressObject,      // press-object NAME [LIMIT]: held until `release`
    DragObject,       // drag-object NAME X Y N [LIMIT]
    ScrollTo,         // scroll-to NAME [LIMIT]
    WaitUntilIdle,    // wait-until-idle [N]
    Expect,           // expect NAME PROPERTY VALUE
    Key,              // key [shift+]NAME: escape, backspace, return, delete, arrows, home, end
    Type,             // type TEXT
    Screenshot,       // screenshot FILE
    Dump,             // dump FILE
    Quit,             // quit
};

struct ScriptCommand {
    ScriptOp op;
    int line = 0;             // 1-based, for messages
    std::vector<float> args;  // coordinates
    long long frames = 0;     // wait, wait-until limits, drag steps
    long long limit = 0;      // frames an object command waits for its object to be actionable
    std::string text;         // names, keys, text, files
    std::string property;     // expect: the property
    std::string value;        // expect: the value wanted
    bool shift = false;       // key: held with shift
};

inline constexpr long long kDefaultWaitUntilFrames = 600;
inline constexpr long long kDefaultActionableFrames = 300;
inline constexpr long long kDefaultIdleFrames = 600;

// The properties `expect` reads, as the dump writes them.
inline constexpr const char* kExpectProperties[] = {"active", "text", "isOn", "value", "sprite"};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: why" when the script is unusable
    bool ok() const { return error.empty(); }
};

ParsedScript ParseScript(const std::string& source);

}  // namespace app
