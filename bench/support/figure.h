#pragma once
// One line per figure, the same in every benchmark program, for scripts/bench to gather:
//   figure | P4 set load: longest frame | 8.1 ms | 4.0 ms | 2.03 | <= 8 ms
// `ours` and `floor` come from one interleaved run; `aim` is the goal as the issue states it.
// Benchmarks run their function several times while they size the run: Record keeps the
// last (the measured) values of each figure, and PrintAll writes them once at the end.
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchfig {

struct Figure {
    double ours = 0, floor = 0;
    std::string unit, aim;
};

// The program's figures in the order first recorded. Benchmarks run on the main thread.
inline std::vector<std::pair<std::string, Figure>>& Figures() {
    static std::vector<std::pair<std::string, Figure>> s_figures;
    return s_figures;
}

inline void Record(const std::string& figure, double ours, double floor, const char* unit,
                   const std::string& aim) {
    for (auto& [name, f] : Figures()) {
        if (name == figure) {
            f = {ours, floor, unit, aim};
            return;
        }
    }
    Figures().push_back({figure, {ours, floor, unit, aim}});
}

inline void PrintAll() {
    for (const auto& [name, f] : Figures()) {
        const double ratio = f.floor > 0 ? f.ours / f.floor : 0;
        std::printf("figure | %s | %.3f %s | %.3f %s | %.2f | %s\n", name.c_str(), f.ours,
                    f.unit.c_str(), f.floor, f.unit.c_str(), ratio, f.aim.c_str());
    }
    std::fflush(stdout);
}

}  // namespace benchfig
