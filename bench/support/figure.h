#pragma once
// One line per figure, the same in every benchmark program, for scripts/bench to gather:
//   figure | P4 set load: longest frame | 8.1 ms | 4.0 ms | 2.03 | <= 8 ms
// `ours` and `floor` come from one interleaved run; `aim` is the goal as the issue states it.
#include <cstdio>
#include <string>

namespace benchfig {

inline void Print(const std::string& figure, double ours, double floor, const char* unit,
                  const std::string& aim) {
    const double ratio = floor > 0 ? ours / floor : 0;
    std::printf("figure | %s | %.3f %s | %.3f %s | %.2f | %s\n", figure.c_str(), ours, unit,
                floor, unit, ratio, aim.c_str());
    std::fflush(stdout);
}

// A figure with no floor of its own (a longest frame, against its limit).
inline void PrintLimit(const std::string& figure, double ours, double limit, const char* unit,
                       const std::string& aim) {
    Print(figure, ours, limit, unit, aim);
}

}  // namespace benchfig
