/*
 * Decides whether an ad request fills by a fixed answer, a running count or a seeded draw.
 */
#include "platform/services/ads_sim/ads_fill.h"

namespace engine {

std::uint64_t SeededRandom::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double SeededRandom::NextUnit() {
    // The top 53 bits make an exact double in [0, 1).
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

bool FillDecider::NextRequestFills() {
    // Counted in every mode and before the decision, so the first request is number 1.
    ++requests_;
    switch (rule_.mode) {
        case FillMode::Always:
            return true;
        case FillMode::Never:
            return false;
        case FillMode::EveryNth:
            // With 3, requests 3, 6 and 9 fill; the first test also keeps 0 out of the division.
            return rule_.every <= 1 || requests_ % rule_.every == 0;
        case FillMode::Probability:
            // The draw stays below 1, so probability 1 always fills and 0 never does.
            return random_.NextUnit() < rule_.probability;
    }
    return false;
}

}  // namespace engine
