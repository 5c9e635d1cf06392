/*
 * Turns the program's arguments into a CommandLine, or into an error text for the user. Arguments
 * are read left to right, and the first bad one ends the parse with no options returned. Defaults
 * stand for options not given, and a repeated option keeps its last value.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace app {

const char* Usage() {
    return "usage: tavotown [--headless] [--size WxH] [--frames N] [--script FILE] "
           "[--data-dir DIR]\n"
           "                [--resources DIR] [--ads FILE] [--gallery-permission "
           "granted|denied] [--log]\n"
           "                [--fixed-dt S] [--scene NAME] [--trace-start FILE]\n";
}

namespace {

// The whole text must be a number: "12x" reads as 12 but stops at the x, so it is refused. The
// output may already be changed by then, so callers must discard it on false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "1280x720" splits at the first x into 1280 and 720. A second x, as in "1x2x3", fails in the
// height. Each side must be from 1 to 16384.
bool ParseSize(std::string_view text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Options that take a value read the next argument.
        auto value = [&](std::string_view& out) {
            // Advancing i here keeps the loop from reading the value as an option. Whatever
            // follows is taken, so "--script --log" names a script called "--log".
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--log") {
            cl.log = true;
        } else if (arg == "--size") {
            if (!value(v) || !ParseSize(v, cl.width, cl.height)) return fail("--size needs WxH");
        } else if (arg == "--frames") {
            // Negative counts are refused, so -1, run until quit, can only come from the default.
            if (!value(v) || !ParseNumber(v, cl.frames) || cl.frames < 0)
                return fail("--frames needs a number of frames");
        } else if (arg == "--fixed-dt") {
            // Written as !(x > 0) so that "nan", which parses as a number, is refused too; exactly
            // 1 is accepted.
            if (!value(v) || !ParseNumber(v, cl.fixedDt) || !(cl.fixedDt > 0) || cl.fixedDt > 1)
                return fail("--fixed-dt needs seconds between 0 and 1");
        } else if (arg == "--gallery-permission") {
            if (!value(v) || (v != "granted" && v != "denied"))
                return fail("--gallery-permission needs granted or denied");
            cl.galleryPermissionGranted = v == "granted";
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--resources" ||
                   arg == "--ads" || arg == "--scene" || arg == "--trace-start") {
            if (!value(v) || v.empty()) return fail(std::string(arg) + " needs a value");
            // The last branch needs no test, as the condition above admits only these six names. A
            // new option must be added in both places, or its value would land in traceStart.
            std::string& field = arg == "--script"      ? cl.script
                                 : arg == "--data-dir"  ? cl.dataDir
                                 : arg == "--resources" ? cl.resourcesDir
                                 : arg == "--ads"       ? cl.adsFile
                                 : arg == "--scene"     ? cl.scene
                                                        : cl.traceStart;
            field = std::string(v);
        } else {
            return fail("unknown argument: " + std::string(arg));
        }
    }
    return {cl, {}};
}

}  // namespace app
