// A known sprite drawn through transforms, flips and pivots lands on the expected pixels.
#include <string>
#include <vector>

#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// One point to read back from the finished frame. Points are kept well inside a quadrant or well
// outside the sprite, so rounding at an edge cannot change the answer.
struct Probe {
    float x, y;  // world units (= pixels from the screen centre, y up)
    Color32 expected;
};

// One way of placing the same quadrant sprite. The pivot is a fraction of the sprite's size, and
// it is the point that lands on position and about which turns, scales and flips happen.
struct PlacementCase {
    const char* name;
    Vec2 pivot;  // normalised
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
    bool flipX, flipY;
    std::vector<Probe> probes;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of PlacementCase;
// failures then print the case's name.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// RenderFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpritePlacement : public RenderFixture,
                        public ::testing::WithParamInterface<PlacementCase> {};

// The sprite is 20 x 10 pixels at one pixel per unit: it spans x -10..10, y -5..5 about a
// centred pivot. Quadrants: lower-left red, lower-right green, upper-left blue, upper-right
// yellow.
const std::vector<PlacementCase> kPlacements = {
    {"identity",
     {0.5f, 0.5f},
     {},
     {},
     {1, 1, 1},
     false,
     false,
     {{-5, -2.5f, kRed},
      {5, -2.5f, kGreen},
      {-5, 2.5f, kBlue},
      {5, 2.5f, kYellow},
      {-15, 0, kBlack},
      {0, 8, kBlack}}},
    {"moved",
     {0.5f, 0.5f},
     {20, -10, 0},
     {},
     {1, 1, 1},
     false,
     false,
     {{15, -12.5f, kRed}, {25, -7.5f, kYellow}, {-5, -2.5f, kBlack}}},
    {"turned 90 anticlockwise",
     {0.5f, 0.5f},
     {},
     {0, 0, 90},
     {1, 1, 1},
     false,
     false,
     // local (x, y) goes to (-y, x)
     {{2.5f, -5, kRed},
      {2.5f, 5, kGreen},
      {-2.5f, -5, kBlue},
      {-2.5f, 5, kYellow},
      {-8, 0, kBlack}}},
    {"scaled 2 x 3",
     {0.5f, 0.5f},
     {},
     {},
     {2, 3, 1},
     false,
     false,
     {{-15, -10, kRed}, {15, 10, kYellow}, {-15, 13, kBlue}, {0, 17, kBlack}, {-22, 0, kBlack}}},
    {"turned half about the vertical axis",
     {0.5f, 0.5f},
     {},
     {0, 180, 0},
     {1, 1, 1},
     false,
     false,
     {{-5, -2.5f, kGreen}, {5, -2.5f, kRed}, {-5, 2.5f, kYellow}, {5, 2.5f, kBlue}}},
    {"flip x",
     {0.5f, 0.5f},
     {},
     {},
     {1, 1, 1},
     true,
     false,
     {{-5, -2.5f, kGreen}, {5, -2.5f, kRed}, {5, 2.5f, kBlue}}},
    {"flip y",
     {0.5f, 0.5f},
     {},
     {},
     {1, 1, 1},
     false,
     true,
     {{-5, -2.5f, kBlue}, {-5, 2.5f, kRed}, {5, 2.5f, kGreen}}},
    {"pivot at the lower-left corner",
     {0, 0},
     {},
     {},
     {1, 1, 1},
     false,
     false,
     {{5, 2.5f, kRed}, {15, 7.5f, kYellow}, {-5, -2.5f, kBlack}}},
    {"pivot lower-left, flipped about it",
     {0, 0},
     {},
     {},
     {1, 1, 1},
     true,
     false,
     {{-5, 2.5f, kRed}, {-15, 2.5f, kGreen}, {5, 2.5f, kBlack}}},
    {"negative scale mirrors",
     {0.5f, 0.5f},
     {},
     {},
     {-1, 1, 1},
     false,
     false,
     {{-5, -2.5f, kGreen}, {5, -2.5f, kRed}}},
};

// Every case draws the whole 20 x 10 texture and differs only in pivot, transform and flips. For
// "moved", the sprite spans x 10..30 and y -15..-5, so the probe (15, -12.5) lies in its
// lower-left quarter; At turns it into frame pixel (65, 37), which must be red.
TEST_P(SpritePlacement, LandsOnExpectedPixels) {
    const PlacementCase& c = GetParam();
    AddCamera();
    auto sprite = Sprite::Create(QuadrantTexture(20, 10), {0, 0, 20, 10}, c.pivot, 1.0f);
    SpriteRenderer* r = AddSprite(sprite, c.position, c.euler, c.scale);
    // Flips mirror about the pivot, not about the sprite's middle. With a lower-left pivot, flipX
    // moves the sprite from x 0..20 to -20..0, so red is at x -5 and green at -15.
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    auto frame = Frame();
    for (const Probe& p : c.probes) {
        EXPECT_TRUE(Near(At(*frame, p.x, p.y), p.expected)) << "at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Transforms, SpritePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "scaled 2 x 3" becomes "scaled_2_x_3". Two cases must not differ
                             // only in punctuation, or their names would collide.
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold, hence the cast.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return n;
                         });

// The rect is in texture pixels from the lower-left corner. Drawn about its centre, the part spans
// -5..5: the probes at 4 are near opposite corners and would meet another quadrant if the rect
// were off, and the one at x 7 would be covered if the whole 20-pixel texture were drawn.
TEST_F(RenderFixture, SubRectOfTextureDrawsOnlyThatPart) {
    AddCamera();
    // The upper-right quadrant (yellow) of a 20 x 20 texture.
    auto sprite = Sprite::Create(QuadrantTexture(20, 20), {10, 10, 10, 10}, {0.5f, 0.5f}, 1.0f);
    AddSprite(sprite);
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -4, -4), kYellow));
    EXPECT_TRUE(Near(At(*frame, 4, 4), kYellow));
    EXPECT_TRUE(Near(At(*frame, 7, 0), kBlack));
}

TEST_F(RenderFixture, PixelsPerUnitSetsWorldSize) {
    AddCamera();
    // 20 pixels at 10 per unit: 2 world units wide, so 2 screen pixels of this camera.
    Camera* cam = app.FindObjectOfType<Camera>();
    // The size is half the visible height, so 5 shows 10 units over the 100 screen pixels.
    cam->orthographicSize = 5;  // 10 screen pixels per unit
    auto sprite = Sprite::Create(SolidTexture(20, 20, kGreen), {0, 0, 20, 20}, {0.5f, 0.5f}, 10);
    AddSprite(sprite);
    auto frame = Frame();
    // 2 units = 20 screen pixels, centred: pixels 40..59.
    EXPECT_TRUE(Near(frame->GetPixel32(41, 50), kGreen));
    // These read the frame directly because At assumes one pixel per unit, which no longer holds.
    // Each probe stays a pixel clear of the edge, to allow for rounding there.
    EXPECT_TRUE(Near(frame->GetPixel32(58, 50), kGreen));
    EXPECT_TRUE(Near(frame->GetPixel32(38, 50), kBlack));
    EXPECT_TRUE(Near(frame->GetPixel32(61, 50), kBlack));
}

// The background is blue so that its share of each blend can be seen. Opaque white takes the tint
// as it is.
TEST_F(RenderFixture, TintMultipliesAndAlphaBlends) {
    AddCamera("camera", Color{0, 0, 1, 1});
    auto white = SolidTexture(10, 10, Color32{255, 255, 255, 255});
    auto sprite = Sprite::Create(white, {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    AddSprite(sprite, {-20, 0, 0})->color = Color{1, 0.5f, 0, 1};
    // White at half alpha over blue gives half of 255 in red and green, so 128, while blue stays
    // full because both layers have it.
    AddSprite(sprite, {20, 0, 0})->color = Color{1, 1, 1, 0.5f};
    // Half-transparent texture pixels blend too, whatever the tint.
    auto halfRed = SolidTexture(10, 10, Color32{255, 0, 0, 128});
    // Alpha 128 is about 0.502, so red comes to 128 and the blue behind keeps 255 * 0.498, about
    // 127. The tint is left at its default, so the blending here comes from the texture alone.
    AddSprite(Sprite::Create(halfRed, {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f), {0, 20, 0});
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -20, 0), Color32{255, 128, 0, 255}));
    EXPECT_TRUE(Near(At(*frame, 20, 0), Color32{128, 128, 255, 255}));
    EXPECT_TRUE(Near(At(*frame, 0, 20), Color32{128, 0, 127, 255}));
}

// Both sprites of a pair cover the same pixels, so the probe at their centre shows just the one
// drawn last.
TEST_F(RenderFixture, SortingOrderThenTreeOrderDecidesWhatIsOnTop) {
    AddCamera();
    auto red = Sprite::Create(SolidTexture(10, 10, kRed), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    auto green = Sprite::Create(SolidTexture(10, 10, kGreen), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    auto blue = Sprite::Create(SolidTexture(10, 10, kBlue), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    // Left pair: same order, later in the tree wins. Right pair: higher order wins though
    // earlier in the tree.
    AddSprite(red, {-20, 0, 0});
    AddSprite(green, {-20, 0, 0});
    // The red sprite added next would cover this one if tree order alone decided.
    AddSprite(blue, {20, 0, 0})->order = 1;
    AddSprite(red, {20, 0, 0});
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -20, 0), kGreen));
    EXPECT_TRUE(Near(At(*frame, 20, 0), kBlue));
}

// A disabled component and an inactive object are separate ways to hide a sprite, so each has its
// own. The third sprite uses the same red picture and must appear, which shows that black at the
// other two is not simply a frame where nothing was drawn.
TEST_F(RenderFixture, InactiveAndDisabledRenderersDrawNothing) {
    AddCamera();
    auto red = Sprite::Create(SolidTexture(10, 10, kRed), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    AddSprite(red, {-20, 0, 0})->SetEnabled(false);
    AddSprite(red, {20, 0, 0})->sceneObject()->SetActive(false);
    AddSprite(red, {0, 20, 0});
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -20, 0), kBlack));
    EXPECT_TRUE(Near(At(*frame, 20, 0), kBlack));
    EXPECT_TRUE(Near(At(*frame, 0, 20), kRed));
}

// Drawing uses the GPU copy, which follows the texture's own pixels only after Apply. The sprite
// is made once and never replaced, so the change has to reach it through the texture they share.
TEST_F(RenderFixture, TexturePixelsChangedAfterApplyAreDrawnNextFrame) {
    AddCamera();
    auto texture = SolidTexture(10, 10, kRed);
    AddSprite(Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f));
    EXPECT_TRUE(Near(At(*Frame(), 0, 0), kRed));
    texture->Fill(kGreen);
    // This frame is needed between Fill and Apply: without it, a renderer that sent changed pixels
    // at once would pass as well.
    EXPECT_TRUE(Near(At(*Frame(), 0, 0), kRed)) << "not applied yet";
    texture->Apply();
    EXPECT_TRUE(Near(At(*Frame(), 0, 0), kGreen));
}

}  // namespace
