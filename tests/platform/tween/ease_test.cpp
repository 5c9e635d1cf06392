// Easing curves against the standard formulas, worked out by hand at known points.
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr float s = 1.70158f;  // the standard back overshoot

// One row of the table: a curve, the suffix for its test name and the values expected at 0.25 and
// 0.5. The ends are not stored because the curves listed all start at 0 and finish at 1.
struct EaseCase {
    Ease ease;
    const char* name;
    float at025, at05;
};

// OutBounce at 0.25 lies on its first arc, 7.5625 t^2; at 0.5 on the second,
// 7.5625 (t - 1.5/2.75)^2 + 0.75. InBounce(t) = 1 - OutBounce(1 - t).
const std::vector<EaseCase> kCases = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 1 - 0.75f * 0.75f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 2 * 0.0625f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 1 - 0.421875f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 4 * 0.015625f, 0.5f},
    {Ease::InBack, "InBack", (s + 1) * 0.015625f - s * 0.0625f, (s + 1) * 0.125f - s * 0.25f},
    {Ease::OutBack, "OutBack", 1 - (s + 1) * 0.421875f + s * 0.5625f,
     1 - (s + 1) * 0.125f + s * 0.25f},
    {Ease::OutBounce, "OutBounce", 7.5625f * 0.0625f,
     7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
    {Ease::InBounce, "InBounce",
     1 - (7.5625f * (0.75f - 2.25f / 2.75f) * (0.75f - 2.25f / 2.75f) + 0.9375f),
     1 - (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f)},
    {Ease::InSine, "InSine", 1 - 0.92387953f, 1 - 0.70710678f},
    {Ease::OutSine, "OutSine", 0.38268343f, 0.70710678f},
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EaseCase> {};

// The ends are held to float equality, since a finished tween must land on its target. The inner
// points get 1e-5 because their expected values carry rounding of their own.
TEST_P(EaseAtKnownPoints, MatchesTheFormula) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at025, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at05, 1e-5f);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
}

// Without the clamp InQuad would give 0.25 at -0.5 and 9 at 3, carrying a late frame far past the
// end value.
TEST_P(EaseAtKnownPoints, ClampsProgressOutsideTheUnitRange) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(c.ease, -0.5f), 0);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 3), 1);
}

// The name becomes part of the test's name, so it must be unique within kCases and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Ease, EaseAtKnownPoints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// InOutSine, InOutBack and InOutBounce have no row in kCases and are checked here by symmetry. For
// example, InOutQuad gives 0.08 at 0.2 and 0.92 at 0.8, which add up to 1.
TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease e :
         {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack, Ease::InOutBounce}) {
        for (float t : {0.1f, 0.2f, 0.3f, 0.45f}) {
            EXPECT_NEAR(Evaluate(e, t) + Evaluate(e, 1 - t), 1, 1e-5f)
                << static_cast<int>(e) << " at " << t;
        }
    }
}

}  // namespace
}  // namespace engine
