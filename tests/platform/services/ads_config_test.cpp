// ads.json: fill rules, times and their defaults; a bad file leaves the defaults. The fill
// decider follows its rule request by request, deterministically for a seed.
#include "platform/services/ads_sim/ads_fill.h"
#include "platform/services/ads_sim/ads_sim_config.h"
#include "services_fixture.h"

using namespace services_test;
using engine::FillMode;

namespace {

// Parses ads settings from JSON text and from files, and compares the result with literal values
// or with a default-constructed AdsSimConfig. A text that is refused must set an error and leave
// the defaults in place, even for values that came before the bad one. The second half takes fill
// rules directly and runs them through a FillDecider, which answers one request at a time and so
// carries state from call to call. The random generator is checked last, against fixed numbers.
struct FillCase {
    const char* name;
    const char* fill;
    FillMode mode;
    int every;
    double probability;
};

class FillRuleText : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRuleText, ParsesEachForm) {
    const FillCase& c = GetParam();
    std::string error;
    // The case's text is spliced in as a raw JSON value, so the string forms carry their own
    // quotes: "always" gives {"interstitial": {"fill": "always"}}.
    const auto config = engine::ParseAdsSimConfig(
        std::string(R"({"interstitial": {"fill": )") + c.fill + "}}", &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(config.interstitial.fill.mode, c.mode);
    // Fields that the mode does not use stay at 1: {"every": 3} gives every 3 and probability 1.
    EXPECT_EQ(config.interstitial.fill.every, c.every);
    EXPECT_DOUBLE_EQ(config.interstitial.fill.probability, c.probability);
    // The other kinds keep filling.
    EXPECT_EQ(config.rewarded.fill.mode, FillMode::Always);
}

// A probability of 7 is clamped to 1 without an error, while an "every" of 0 is refused in the bad
// texts below.
INSTANTIATE_TEST_SUITE_P(
    Rules, FillRuleText,
    ::testing::Values(
        FillCase{"Always", R"("always")", FillMode::Always, 1, 1},
        FillCase{"Never", R"("never")", FillMode::Never, 1, 1},
        FillCase{"EveryThird", R"({"every": 3})", FillMode::EveryNth, 3, 1},
        FillCase{"Probability", R"({"probability": 0.25})", FillMode::Probability, 1, 0.25},
        FillCase{"ProbabilityClamped", R"({"probability": 7})", FillMode::Probability, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsConfig, ReadsTimesAndKeepsDefaultsForWhatIsMissing) {
    const auto config = engine::ParseAdsSimConfig(R"({"seed": 42, "retry_seconds": 3,
        "video": {"load_seconds": 0.25, "show_seconds": 8, "skip_after_seconds": 1.5},
        "reward_type": "gem", "reward_amount": 2.5})");
    EXPECT_EQ(config.seed, 42u);
    EXPECT_DOUBLE_EQ(config.retrySeconds, 3);
    EXPECT_DOUBLE_EQ(config.video.loadSeconds, 0.25);
    EXPECT_DOUBLE_EQ(config.video.showSeconds, 8);
    EXPECT_DOUBLE_EQ(config.video.skipAfterSeconds, 1.5);
    EXPECT_EQ(config.rewardType, "gem");
    EXPECT_DOUBLE_EQ(config.rewardAmount, 2.5);
    // Comparing with a default object, not with numbers, lets the defaults change without touching
    // this test.
    const engine::AdsSimConfig defaults;
    EXPECT_DOUBLE_EQ(config.interstitial.closeAfterSeconds,
                     defaults.interstitial.closeAfterSeconds);
    EXPECT_DOUBLE_EQ(config.rewarded.showSeconds, defaults.rewarded.showSeconds);
}

class BadAdsText : public ::testing::TestWithParam<const char*> {};

TEST_P(BadAdsText, GivesTheDefaultsAndSaysWhy) {
    std::string error;
    const auto config = engine::ParseAdsSimConfig(GetParam(), &error);
    EXPECT_NE(error, "");
    // In the text with "fill": "never" and "seed": "x", the banner rule is valid and only the seed
    // is bad. Always here shows that the rule already read is thrown away too.
    EXPECT_EQ(config.banner.fill.mode, FillMode::Always);
    EXPECT_EQ(config.interstitial.fill.mode, FillMode::Always);
    EXPECT_EQ(config.seed, engine::AdsSimConfig{}.seed);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadAdsText,
                         ::testing::Values("", "{", "[]", R"({"banner": 3})",
                                           R"({"banner": {"fill": "sometimes"}})",
                                           R"({"banner": {"fill": {"every": 0}}})",
                                           R"({"banner": {"fill": {"every": 1.5}}})",
                                           R"({"banner": {"fill": "never"}, "seed": "x"})",
                                           R"({"video": {"load_seconds": "soon"}})"));

TEST(AdsConfig, NegativeTimesBecomeZero) {
    // No error pointer is passed, so that argument is optional.
    const auto config = engine::ParseAdsSimConfig(R"({"rewarded": {"load_seconds": -4}})");
    EXPECT_DOUBLE_EQ(config.rewarded.loadSeconds, 0);
}

TEST(AdsConfigFile, MissingOrBrokenFileLogsAndFillsEverything) {
    TempFolder temp;
    engine::App app;
    app.log().SetEnabled(false);
    auto sink = std::make_shared<engine::CaptureSink>();
    // The log is switched off above, yet this sink has to receive the error lines counted below.
    app.log().AddSink(sink, true);
    // The stream is a temporary, so the file is flushed and closed before it is read. Both closing
    // braces are left out on purpose.
    std::ofstream(temp.path() / "broken.json") << R"({"banner": {"fill": "never")";
    for (const char* name : {"missing.json", "broken.json"}) {
        // Without this the second file would find the first one's line still there and count two.
        sink->Clear();
        const auto config = engine::LoadAdsSimConfig(temp.path() / name);
        EXPECT_EQ(config.banner.fill.mode, FillMode::Always) << name;
        ASSERT_EQ(sink->lines().size(), 1u) << name;
        EXPECT_EQ(sink->lines()[0].level, engine::LogLevel::Error);
    }
}

// Builds a new decider for each call, so the count of requests and the random sequence start over,
// and equal arguments must give equal results.
std::vector<bool> Draws(engine::FillRule rule, std::uint64_t seed, int n) {
    engine::FillDecider decider(rule, seed);
    std::vector<bool> out;
    for (int i = 0; i < n; ++i) out.push_back(decider.NextRequestFills());
    return out;
}

TEST(FillDecider, EveryNthFillsOnlyTheNthRequests) {
    // With every = 3, requests 3 and 6 of the seven fill, and the seventh starts a new group.
    engine::FillRule rule{FillMode::EveryNth, 3, 1};
    EXPECT_EQ(Draws(rule, 1, 7),
              (std::vector<bool>{false, false, true, false, false, true, false}));
}

TEST(FillDecider, AlwaysAndNever) {
    EXPECT_EQ(Draws({FillMode::Always, 1, 1}, 1, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Draws({FillMode::Never, 1, 1}, 1, 3), (std::vector<bool>{false, false, false}));
}

TEST(FillDecider, ProbabilityRepeatsForASeedAndFollowsTheChance) {
    engine::FillRule rule{FillMode::Probability, 1, 0.3};
    const std::vector<bool> a = Draws(rule, 99, 2000);
    EXPECT_EQ(Draws(rule, 99, 2000), a);
    // Over 2000 draws, two different sequences agreeing by chance is out of the question.
    EXPECT_NE(Draws(rule, 100, 2000), a);
    const long fills = std::count(a.begin(), a.end(), true);
    // 2000 draws at 0.3: the count is 600 +- 3 standard deviations (about 61).
    EXPECT_GT(fills, 539);
    EXPECT_LT(fills, 661);
}

TEST(SeededRandom, KnownSequenceForSeedZero) {
    // The splitmix64 reference values: the generator must not depend on the platform.
    engine::SeededRandom random(0);
    // Each call advances the state, so the two values hold only in this order.
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4ULL);
}

}  // namespace
