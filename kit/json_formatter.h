#pragma once
// Lays compact JSON text out over lines for table files, character by character. Its layout
// (trailing blanks after commas, every nested bracket on its own line) is what existing table
// files look like, so it is kept exactly.
#include <string>
#include <vector>

namespace Tavokit {

class JsonFormatter {
public:
    enum class JsonContextType { Object = 0, Array = 1 };

    static constexpr const char* Space = " ";
    static constexpr const char* Indent = "    ";
    static constexpr int DefaultIndent = 0;
    static constexpr const char* NewLine = "\n";

    static std::string PrettyPrint(const std::string& input);

private:
    static void BuildIndents(size_t indents, std::string& output);
    static bool InString();

    // Shared state, reset by every call: the printer is not re-entrant (main thread only).
    static bool s_inDoubleString;
    static bool s_inSingleString;
    static bool s_inVariableAssignment;
    static bool s_escaped;  // the last character was a backslash inside a string
    static std::vector<JsonContextType> s_context;
};

}  // namespace Tavokit
