#pragma once
// Decides, request by request, whether an ad request fills. The generator is our own
// (splitmix64), so a seed gives the same answers on every machine and library.
#include <cstdint>

#include "platform/services/ads_sim/ads_sim_config.h"

namespace engine {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // In [0, 1).
    double NextUnit();

private:
    std::uint64_t state_;
};

// One kind's requests: counts them for the every-n-th rule, draws for the probability rule.
class FillDecider {
public:
    FillDecider(const FillRule& rule, std::uint64_t seed) : rule_(rule), random_(seed) {}
    bool NextRequestFills();
    int requests() const { return requests_; }

private:
    FillRule rule_;
    SeededRandom random_;
    int requests_ = 0;
};

}  // namespace engine
