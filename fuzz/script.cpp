// The script parser over any text: commands or one error naming its line, never both.
#include "app/script.h"

#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const app::ParsedScript script = app::ParseScript(fuzzsupport::Text(data, size));
    if (!script.ok()) {
        FUZZ_CHECK(script.commands.empty());
        FUZZ_CHECK(script.error.rfind("line ", 0) == 0);
        return 0;
    }
    int line = 0;
    for (const app::ScriptCommand& cmd : script.commands) {
        FUZZ_CHECK(cmd.line > line);  // in order, one command a line
        line = cmd.line;
    }
    return 0;
}
