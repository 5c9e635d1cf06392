#pragma once
// The engine log: three levels, any number of sinks, and a global switch. The switch silences
// output sinks; capture sinks (tests) hear everything. `--log` pins the switch on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Writes each line to the terminal, control characters other than newline and tab shown as
// \xNN: log lines quote names and bytes from files, and a damaged file must not be able to
// drive the terminal.
class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

// `text` with every control character except newline and tab written as \xNN.
std::string EscapeControlCharacters(std::string_view text);

struct LogLine {
    LogLevel level;
    std::string text;
};

class CaptureSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

class Log {
public:
    void AddSink(std::shared_ptr<LogSink> sink, bool hearsEverything = false);

    // The game's "log off" switch. Ignored while pinned on.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_ || pinnedOn_; }
    void PinOn(bool pinned) { pinnedOn_ = pinned; }

    void Write(LogLevel level, std::string_view text);
    // Every sink hears it, switch or not: for what the player must not miss (their data).
    void WriteAlways(LogLevel level, std::string_view text);

private:
    struct Entry {
        std::shared_ptr<LogSink> sink;
        bool hearsEverything;
    };
    std::vector<Entry> sinks_;
    bool enabled_ = true;
    bool pinnedOn_ = false;
};

// Write to the current App's log; to stderr when no App exists.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace engine
