/*
 * Parses a script's text into a list of commands, or into one error naming the line that stopped
 * it. ParseScript takes each line through the same path: cut the comment, trim, split off the
 * verb, then check the arguments that verb wants. Nothing is run or looked up here, so an object
 * name or file that does not exist still parses. The first bad line ends the parse, and a result
 * holds either commands or an error, not both.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace app {

namespace {

std::string Trim(const std::string& s) {
    // The carriage return counts as blank, so files with Windows line ends read the same.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool ToFloat(const std::string& s, float& out) {
    // The whole word must be a number: "12px" stops short of the end and fails. from_chars also
    // reads "inf" and "nan", which isfinite turns away.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool ToCount(const std::string& s, long long& out) {
    // Whole and not negative: "0" passes, while "-1", "1.5" and "+3" fail, the last because
    // from_chars takes no plus sign.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// Keys a script may press: the game's back keys and the keys of text editing.
bool ScriptKey(const std::string& name) {
    static const char* const kKeys[] = {"escape", "backspace", "return", "delete", "left",
                                        "right",  "up",        "down",   "home",   "end"};
    for (const char* k : kKeys) {
        if (name == k) return true;
    }
    return false;
}

// What follows the first `n` words of `line`, trimmed.
std::string AfterWords(const std::string& line, size_t n) {
    size_t at = 0;
    // Each round skips blanks, then one word. For "Title text  Hello there" and n = 2, `at` ends
    // just after "text" and the rest trims to "Hello there"; inner spaces stay as written, which
    // Words would lose.
    for (size_t i = 0; i < n; ++i) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) return {};
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return {};
    }
    return Trim(line.substr(at));
}

}  // namespace

ParsedScript ParseScript(const std::string& source) {
    ParsedScript result;
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(source.starts_with(kByteOrderMark) ? source.substr(kByteOrderMark.size())
                                                             : source);
    std::string raw;
    int lineNo = 0;
    // Drops the commands read so far, so a script with a bad line leaves none to run.
    auto fail = [&](const std::string& why) {
        result.commands.clear();
        result.error = "line " + std::to_string(lineNo) + ": " + why;
        return result;
    };
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++lineNo;
        std::string line = raw;
        // A '#' cuts the line wherever it stands, even inside the text of `type` or a file name.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        auto space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        std::vector<std::string> words = Words(rest);

        ScriptCommand cmd;
        cmd.line = lineNo;
        // Commands with coordinates: read exactly `n` numbers.
        auto numbers = [&](size_t n) {
            if (words.size() != n) return false;
            for (auto& w : words) {
                float f;
                if (!ToFloat(w, f)) return false;
                cmd.args.push_back(f);
            }
            return true;
        };
        if (verb == "wait") {
            cmd.op = ScriptOp::Wait;
            if (words.size() != 1 || !ToCount(words[0], cmd.frames)) return fail("wait N");
        } else if (verb == "wait-until-object") {
            cmd.op = ScriptOp::WaitUntilObject;
            // Stays in force when the line gives no count; ToCount overwrites it otherwise.
            cmd.frames = kDefaultWaitUntilFrames;
            if (words.empty() || words.size() > 2 ||
                (words.size() == 2 && !ToCount(words[1], cmd.frames)))
                return fail("wait-until-object NAME [N]");
            cmd.text = words[0];
        } else if (verb == "tap" || verb == "press" || verb == "move") {
            cmd.op = verb == "tap"     ? ScriptOp::Tap
                     : verb == "press" ? ScriptOp::Press
                                       : ScriptOp::Move;
            if (!numbers(2)) return fail(verb + " X Y");
        } else if (verb == "release") {
            cmd.op = ScriptOp::Release;
            if (!words.empty()) return fail("release takes nothing");
        } else if (verb == "drag") {
            cmd.op = ScriptOp::Drag;
            // At least one step: with N = 0 the runner would press and release with no move
            // between, and the drag would go nowhere.
            if (words.size() != 5 || !ToCount(words[4], cmd.frames) || cmd.frames < 1)
                return fail("drag X1 Y1 X2 Y2 N");
            // The step count is already stored; dropping it leaves the four coordinates `numbers`
            // expects.
            words.pop_back();
            if (!numbers(4)) return fail("drag X1 Y1 X2 Y2 N");
        } else if (verb == "tap-object" || verb == "press-object" || verb == "scroll-to") {
            cmd.op = verb == "tap-object"     ? ScriptOp::TapObject
                     : verb == "press-object" ? ScriptOp::PressObject
                                              : ScriptOp::ScrollTo;
            cmd.limit = kDefaultActionableFrames;
            if (words.empty() || words.size() > 2 ||
                (words.size() == 2 && !ToCount(words[1], cmd.limit)))
                return fail(verb + " NAME [LIMIT]");
            cmd.text = words[0];
        } else if (verb == "drag-object") {
            cmd.op = ScriptOp::DragObject;
            cmd.limit = kDefaultActionableFrames;
            const char* usage = "drag-object NAME X Y N [LIMIT]";
            if (words.size() < 4 || words.size() > 5) return fail(usage);
            if (words.size() == 5 && !ToCount(words[4], cmd.limit)) return fail(usage);
            if (!ToCount(words[3], cmd.frames) || cmd.frames < 1) return fail(usage);
            cmd.text = words[0];
            float x, y;
            if (!ToFloat(words[1], x) || !ToFloat(words[2], y)) return fail(usage);
            cmd.args = {x, y};
        } else if (verb == "wait-until-idle") {
            cmd.op = ScriptOp::WaitUntilIdle;
            cmd.frames = kDefaultIdleFrames;
            if (words.size() > 1 || (words.size() == 1 && !ToCount(words[0], cmd.frames)))
                return fail("wait-until-idle [N]");
        } else if (verb == "expect") {
            cmd.op = ScriptOp::Expect;
            const char* usage = "expect NAME active|text|isOn|value|sprite VALUE";
            if (words.size() < 2) return fail(usage);
            cmd.text = words[0];
            cmd.property = words[1];
            bool known = false;
            for (const char* p : kExpectProperties) known = known || cmd.property == p;
            if (!known) return fail(usage);
            // A text may hold spaces, and an empty text is a value too.
            cmd.value = AfterWords(rest, 2);
            // Only text and sprite may be compared with nothing: `expect Title text` asks for an
            // empty text, while `expect Title active` is refused.
            if (cmd.value.empty() && cmd.property != "text" && cmd.property != "sprite")
                return fail(usage);
        } else if (verb == "key") {
            cmd.op = ScriptOp::Key;
            std::string name = words.size() == 1 ? words[0] : "";
            // Searching back from position 0 tests the prefix only: "shift+left" sets shift and
            // leaves "left".
            if (name.rfind("shift+", 0) == 0) {
                cmd.shift = true;
                name = name.substr(6);
            }
            if (words.size() != 1 || !ScriptKey(name))
                return fail(
                    "key [shift+]escape|backspace|return|delete|left|right|up|down|home|end");
            cmd.text = name;
        } else if (verb == "type") {
            cmd.op = ScriptOp::Type;
            if (rest.empty()) return fail("type TEXT");
            // The trimmed rest of the line, not its words, so spaces inside the text are kept.
            cmd.text = rest;
        } else if (verb == "screenshot" || verb == "dump") {
            cmd.op = verb == "screenshot" ? ScriptOp::Screenshot : ScriptOp::Dump;
            if (rest.empty()) return fail(verb + " FILE");
            // The whole rest is the file name, spaces included.
            cmd.text = rest;
        } else if (verb == "quit") {
            cmd.op = ScriptOp::Quit;
            if (!words.empty()) return fail("quit takes nothing");
        } else {
            return fail("unknown command '" + verb + "'");
        }
        result.commands.push_back(std::move(cmd));
    }
    // A source with no commands is valid: the list is empty and so is the error.
    return result;
}

}  // namespace app
