// What the screen shows with the aspect component on: the picture in its band, centred, and
// the background camera's colour in the bars, on wide, tall and matching screens.
#include <ostream>
#include <vector>

#include "capture_fixture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

using namespace capturetest;

namespace {

// Draws one frame for each screen case and compares chosen pixels with three colours: blue for a
// bar, red for the band, green for the mark in the middle. The cases in kScreens feed one
// parameterised test, which makes the headless screen, builds a camera rig with the aspect
// component, steps the app and reads the frame back. Because the camera clears to red and the
// component's background is blue, the colour alone tells which camera painted a pixel.
enum class Seen { Bar, Scene, Centre };

struct Probe {
    int x, y;  // screen pixels, lower-left origin
    Seen seen;
};

struct BarsCase {
    const char* what;
    int width, height;
    Vec2 aspect;
    bool fixedHeight;
    std::vector<Probe> probes;
};

// Parameter names in test output.
void PrintTo(const BarsCase& c, std::ostream* os) {
    *os << c.what;
}

// In the first case the square band keeps the height of 40, so it is 40 wide and starts at (80 -
// 40) / 2 = 20. The probes at x 17 and 22 sit on either side of that edge.
const std::vector<BarsCase> kScreens = {
    {"wide screen, square picture: bars left and right",
     80,
     40,
     {1, 1},
     true,
     {{5, 20, Seen::Bar},
      {74, 20, Seen::Bar},
      {17, 38, Seen::Bar},
      {22, 2, Seen::Scene},
      {57, 37, Seen::Scene},
      {40, 20, Seen::Centre}}},
    {"tall screen, square picture: bars above and below",
     40,
     80,
     {1, 1},
     false,
     {{20, 5, Seen::Bar},
      {20, 74, Seen::Bar},
      {2, 17, Seen::Bar},
      {2, 22, Seen::Scene},
      {37, 57, Seen::Scene},
      {20, 40, Seen::Centre}}},
    {"screen at the aspect: no bars",
     60,
     60,
     {1, 1},
     false,
     {{1, 1, Seen::Scene}, {58, 58, Seen::Scene}, {30, 30, Seen::Centre}}},
    {"band taller than the screen: no bars, picture still centred",
     80,
     40,
     {1, 1},
     false,
     {{1, 1, Seen::Scene}, {78, 38, Seen::Scene}, {40, 20, Seen::Centre}}},
    {"band wider than the screen: no bars, picture still centred",
     40,
     80,
     {1, 1},
     true,
     {{1, 1, Seen::Scene}, {38, 78, Seen::Scene}, {20, 40, Seen::Centre}}},
};

class AspectBars : public CaptureFixture, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(AspectBars, BarsShowTheBackgroundAndTheBandThePicture) {
    const BarsCase& c = GetParam();
    ASSERT_TRUE(UseRenderer(c.width, c.height)) << "no headless renderer";
    {
        // The aspect component's creation step waits for the end of this scope, so the fields set
        // below are already in place when it runs.
        BuildScope scope;
        SceneObject* rig = SceneObject::Create("Main Camera");
        rig->transform()->SetPosition({0, 0, -10});
        Camera* camera = rig->AddComponent<Camera>();
        camera->orthographicSize = 10;
        camera->backgroundColor = ToColor(kRed);
        CameraAspects* aspects = rig->AddComponent<CameraAspects>();
        aspects->aspect = c.aspect;
        aspects->FixedHeight = c.fixedHeight;
        aspects->backgroundColor = kBlue;
        // A small block at the world origin marks the picture's centre.
        auto t = std::make_shared<Texture2D>(2, 2);
        t->Fill(kGreen);
        t->Apply();
        SceneObject* mark = SceneObject::Create("mark");
        // One texture pixel per world unit makes the mark 2 x 2 units. An orthographicSize of 10
        // shows 20 units of height, so a band 40 pixels high draws the mark 4 pixels wide.
        mark->AddComponent<SpriteRenderer>()->sprite =
            Sprite::Create(t, {0, 0, 2, 2}, {0.5f, 0.5f}, 1.0f);
    }
    auto frame = Frame();
    for (const Probe& p : c.probes) {
        const Color32 want = p.seen == Seen::Bar ? kBlue : p.seen == Seen::Scene ? kRed : kGreen;
        EXPECT_TRUE(Near(frame->GetPixel32(p.x, p.y), want))
            << c.what << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectBars, ::testing::ValuesIn(kScreens));

}  // namespace
