#pragma once
// Keeps the best time of each benchmark's repetitions (the least disturbed by other work on
// the machine), keyed by the name before any "/..." suffix, so a program can print ratios
// after its runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace benchfig {

class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    BestTimeReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string name = run.benchmark_name();
                const double ns = run.GetAdjustedRealTime() /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
                auto [it, added] = nsPer_.emplace(name.substr(0, name.find('/')), ns);
                if (!added) it->second = std::min(it->second, ns);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Best nanoseconds per iteration; 0 when the benchmark did not run.
    double Get(const std::string& name) const {
        auto it = nsPer_.find(name);
        return it == nsPer_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> nsPer_;
};

}  // namespace benchfig
