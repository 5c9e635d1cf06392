#pragma once
// Whether some captured log line contains the text.
#include <algorithm>
#include <string_view>

#include "platform/core/log.h"

namespace engine::test {

inline bool LogMentions(const CaptureSink& sink, std::string_view text) {
    const auto& lines = sink.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace engine::test
