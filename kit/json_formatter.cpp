/*
 * Lays JSON out in one pass, copying characters and adding line breaks and indents around
 * brackets, commas and colons. Flags carried from character to character tell text from structure,
 * and the stack of open brackets gives the indent depth. The JSON is not checked: spaces outside
 * strings are dropped, while other characters, existing line breaks included, pass through.
 */
#include "kit/json_formatter.h"

namespace Tavokit {

bool JsonFormatter::s_inDoubleString = false;
bool JsonFormatter::s_inSingleString = false;
bool JsonFormatter::s_inVariableAssignment = false;
bool JsonFormatter::s_escaped = false;
std::vector<JsonFormatter::JsonContextType> JsonFormatter::s_context;

void JsonFormatter::BuildIndents(size_t indents, std::string& output) {
    for (size_t i = 0; i < indents; ++i) output += Indent;
}

bool JsonFormatter::InString() { return s_inDoubleString || s_inSingleString; }

std::string JsonFormatter::PrettyPrint(const std::string& input) {
    s_inDoubleString = false;
    s_inSingleString = false;
    s_inVariableAssignment = false;
    s_escaped = false;
    s_context.clear();

    std::string output;
    output.reserve(input.size() * 2);
    for (char c : input) {
        // An escaped character is text, whatever it is; a backslash escapes only one, so the
        // quote after "\\" still ends the string.
        if (s_escaped) {
            output += c;
            s_escaped = false;
            continue;
        }
        switch (c) {
            case '{':
            case '[':
                if (!InString()) {
                    // After a colon or inside another bracket, the opening bracket gets its own
                    // line. In {"a":[1]} the [ is indented by 4 spaces and the 1 by 8.
                    if (s_inVariableAssignment ||
                        (!s_context.empty() && s_context.back() != JsonContextType::Array)) {
                        output += NewLine;
                        BuildIndents(s_context.size(), output);
                    }
                    output += c;
                    // Arrays are pushed as objects too, so nested brackets get their own lines.
                    s_context.push_back(JsonContextType::Object);
                    // An empty pair gets no special case: {} becomes a brace, a line of 4 spaces
                    // and a brace.
                    output += NewLine;
                    BuildIndents(s_context.size(), output);
                } else {
                    output += c;
                }
                break;
            case '}':
            case ']':
                if (!InString()) {
                    output += NewLine;
                    // Popped before indenting, so the closing bracket lines up with its opener; an
                    // unmatched one finds the stack empty and is indented by nothing.
                    if (!s_context.empty()) s_context.pop_back();
                    BuildIndents(s_context.size(), output);
                    output += c;
                } else {
                    output += c;
                }
                break;
            case ',':
                output += ',';
                if (!InString()) {
                    // Produces the trailing blanks: at depth 2 the comma is followed by 8 spaces,
                    // the break and 8 more.
                    BuildIndents(s_context.size(), output);
                    output += NewLine;
                    BuildIndents(s_context.size(), output);
                    s_inVariableAssignment = false;
                }
                break;
            case ':':
                if (!InString()) {
                    s_inVariableAssignment = true;
                    output += Space;
                    output += ':';
                    output += Space;
                } else {
                    output += ':';
                }
                break;
            case ' ':
                if (InString()) output += c;
                break;
            case '"':
                // A quote of the other kind is plain text: the ' in "it's" opens nothing.
                if (!s_inSingleString) s_inDoubleString = !s_inDoubleString;
                output += c;
                break;
            case '\'':
                if (!s_inDoubleString) s_inSingleString = !s_inSingleString;
                output += c;
                break;
            case '\\':
                // Outside a string a backslash is only copied, and the next character keeps its
                // usual meaning.
                s_escaped = InString();
                output += c;
                break;
            default:
                output += c;
                break;
        }
    }
    return output;
}

}  // namespace Tavokit
