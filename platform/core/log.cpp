/*
 * Passes log lines to the sinks of the current App, or straight to stderr when there is none.
 * LogInfo, LogWarning and LogError share WriteCurrent for that choice; Log then decides sink by
 * sink whether the switch lets a line through.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/app.h"

namespace engine {

std::string EscapeControlCharacters(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative, and bytes from 0x80 up would then pass for values below
        // 0x20 and be escaped. Unsigned, UTF-8 text comes through unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && ch != '\n' && ch != '\t') || byte == 0x7f) {
            out += "\\x";
            // High digit first: byte 0x1B gives 1 and 11, written as \x1B.
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

void StderrSink::Write(LogLevel level, std::string_view text) {
    // Indexed by the LogLevel value, so the order must follow the enum.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    const std::string shown = EscapeControlCharacters(text);
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)],
                 static_cast<int>(shown.size()), shown.data());
}

void CaptureSink::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

bool CaptureSink::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int CaptureSink::Count(std::string_view text) const {
    // Only a line equal to the whole text counts; a match inside a longer line does not.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

void Log::AddSink(std::shared_ptr<LogSink> sink, bool hearsEverything) {
    sinks_.push_back({std::move(sink), hearsEverything});
}

void Log::Write(LogLevel level, std::string_view text) {
    bool on = Enabled();
    for (auto& e : sinks_) {
        if (on || e.hearsEverything) e.sink->Write(level, text);
    }
}

void Log::WriteAlways(LogLevel level, std::string_view text) {
    for (auto& e : sinks_) e.sink->Write(level, text);
}

static void WriteCurrent(LogLevel level, std::string_view text) {
    if (App* app = App::TryCurrent()) {
        app->log().Write(level, text);
    } else {
        StderrSink().Write(level, text);
    }
}

void LogInfo(std::string_view text) {
    WriteCurrent(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    WriteCurrent(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    WriteCurrent(LogLevel::Error, text);
}

}  // namespace engine
