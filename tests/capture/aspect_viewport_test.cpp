// The band a fixed aspect takes on a screen: the rate, centring, which side shrinks, and
// bands larger than the screen.
#include "capture/aspect_viewport.h"

#include <limits>
#include <ostream>
#include <vector>

#include "capture_fixture.h"

using namespace capturetest;

namespace {

// Checks the band arithmetic of AspectViewport and AspectScreenRate directly, with no app, scene
// or renderer. The rows of kBands pair an aspect and a screen with the band expected in fractions
// of the screen, and the parameterised test compares the two before checking centre and shape
// independently of the table. Two plain tests cover the rate on its own and the input that has no
// usable band.
struct BandCase {
    const char* what;
    Vec2 aspect;
    bool fixedHeight;
    float screenWidth, screenHeight;
    Rect expected;
};

// Parameter names in test output.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.what;
}

// The rate is the screen's width over height divided by the aspect's. For 9:16 on 1080 x 2340 it
// is 0.46154 / 0.5625 = 0.82051, which is the height when the width is kept, and y is (1 -
// 0.82051) / 2 = 0.08974. With the height kept the width is one over the rate: 16:9 on 2000 x 1000
// gives 1 / 1.125 = 0.88889.
const std::vector<BandCase> kBands = {
    {"tall phone: bars above and below", {9, 16}, false, 1080, 2340, {0, 0.08974f, 1, 0.82051f}},
    {"screen at the aspect: whole screen", {9, 16}, false, 900, 1600, {0, 0, 1, 1}},
    {"wider screen, width kept: the band hangs off top and bottom alike",
     {16, 9},
     false,
     2000,
     1000,
     {0, -0.0625f, 1, 1.125f}},
    {"portrait aspect on a desktop window: still centred",
     {9, 16},
     false,
     1280,
     720,
     {0, -1.08025f, 1, 3.16049f}},
    {"wider screen, height kept: bars left and right",
     {16, 9},
     true,
     2000,
     1000,
     {0.05556f, 0, 0.88889f, 1}},
    {"square on a 2:1 screen, height kept", {1, 1}, true, 80, 40, {0.25f, 0, 0.5f, 1}},
    {"narrower screen, height kept: the band hangs off both sides",
     {16, 9},
     true,
     1000,
     1000,
     {-0.38889f, 0, 1.77778f, 1}},
    {"screen at the aspect, height kept", {16, 9}, true, 1280, 720, {0, 0, 1, 1}},
};

class AspectBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(AspectBand, IsCentredAndShowsThePictureAtItsAspect) {
    const BandCase& c = GetParam();
    const Rect band = AspectViewport(c.aspect, c.fixedHeight, c.screenWidth, c.screenHeight);
    // The table is rounded to five decimals, so this comparison uses RectNear's wider tolerance of
    // 1e-4.
    EXPECT_TRUE(RectNear(band, c.expected)) << c.what;
    // What the band promises whatever the numbers: the picture's centre is the screen's and
    // its pixels have the asked-for shape.
    EXPECT_NEAR(band.center().x, 0.5f, 1e-5f) << c.what;
    EXPECT_NEAR(band.center().y, 0.5f, 1e-5f) << c.what;
    // Fractions become pixels before dividing: on the tall phone 1080 / (0.82051 x 2340) is
    // 0.5625, the same as 9 / 16.
    EXPECT_NEAR((band.width * c.screenWidth) / (band.height * c.screenHeight),
                c.aspect.x / c.aspect.y, 1e-4f)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectBand, ::testing::ValuesIn(kBands));

TEST(AspectRate, FollowsTheExampleScreenAndCrossesOneAtTheAspect) {
    EXPECT_NEAR(AspectScreenRate({9, 16}, 1080, 2340), 0.82051f, 1e-5f);
    EXPECT_FLOAT_EQ(AspectScreenRate({9, 16}, 900, 1600), 1.0f);
    // Here the rate is 0.675 / 0.5625 = 1.2.
    EXPECT_GT(AspectScreenRate({9, 16}, 1080, 1600), 1.0f);  // wider than 9:16
}

// Has no expected rect, because each row has to give kFullViewport.
struct DegenerateCase {
    Vec2 aspect;
    float screenWidth, screenHeight;
};

TEST(AspectBand, DegenerateAspectsAndScreensGiveTheWholeScreen) {
    const std::vector<DegenerateCase> cases = {
        {{0, 16}, 1080, 2340},
        {{9, 0}, 1080, 2340},
        {{-9, 16}, 1080, 2340},
        {{9, 16}, 0, 2340},
        {{9, 16}, 1080, 0},
        {{9, 16}, -5, 100},
        {{9, 16}, 1080, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        // Both modes run because one scales by the rate and the other by its inverse, so a zero or
        // infinite rate would spoil them differently.
        for (bool fixedHeight : {false, true}) {
            EXPECT_TRUE(
                RectNear(AspectViewport(c.aspect, fixedHeight, c.screenWidth, c.screenHeight),
                         kFullViewport))
                << c.aspect.x << ":" << c.aspect.y << " on " << c.screenWidth << "x"
                << c.screenHeight;
        }
    }
}

}  // namespace
