// The off-screen capture: a camera rendered into a temporary target and read back, with the
// camera and the active target left as they were.
#include <memory>
#include <ostream>
#include <vector>

#include "capture_fixture.h"
#include "platform/render/read_pixels.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

using namespace capturetest;

namespace {

// Captures a camera through CameraAspects::DynimicRenderToTexture2D and checks the returned
// texture along with the state left behind. SetUp makes a 64 x 48 headless screen, a camera
// clearing to transparent and one red block, and Capture passes that camera on with the sizes a
// test chooses. The kCaptures table covers cutting and scaling, while the single tests cover a
// format without alpha, the camera's and the active target, and requests that have to return null.
constexpr int kW = 64;
constexpr int kH = 48;
// Stands for both the camera's cleared background and texture pixels that were never copied, so a
// probe cannot tell the two apart.
constexpr Color32 kClear{0, 0, 0, 0};

// Makes a square of `side` world units, one per texture pixel, pivoted on its centre. Point
// filtering keeps the edges hard, so the probes on the block's outermost pixels read the full
// colour.
std::shared_ptr<Sprite> Block(Color32 colour, int side) {
    auto t = std::make_shared<Texture2D>(side, side);
    t->Fill(colour);
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return Sprite::Create(t, {0, 0, float(side), float(side)}, {0.5f, 0.5f}, 1.0f);
}

// A camera with one pixel per world unit on the 64 x 48 screen that clears to transparent,
// looking at an 8 x 8 red block centred on world (10, 5): screen pixels 38..45 x 25..32
// (lower-left origin).
class OffscreenCaptureTest : public CaptureFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseRenderer(kW, kH)) << "no headless renderer";
        SceneObject* o = SceneObject::Create("Main Camera");
        o->transform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        // Half the view's height: 24 units up and down over 48 pixels gives one pixel per unit.
        // World (10, 5) then lands on (32 + 10, 24 + 5) = (42, 29), the middle of the block on the
        // screen.
        camera->orthographicSize = kH / 2.0f;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::clear;
        SceneObject* s = SceneObject::Create("block");
        s->transform()->SetPosition({10, 5, 0});
        s->AddComponent<SpriteRenderer>()->sprite = Block(kRed, 8);
    }

    // `sx` and `sy` are where the copy starts in the render, `rw` x `rh` is the size the camera is
    // drawn at, and `tw` x `th` is the size of the returned texture. The last two sizes are
    // independent, which gives cuts and transparent margins.
    std::shared_ptr<Texture2D> Capture(int sx, int sy, int rw, int rh, int tw, int th,
                                       TextureFormat format = TextureFormat::ARGB32) {
        return CameraAspects::DynimicRenderToTexture2D(camera, sx, sy, rw, rh, tw, th, format);
    }

    Camera* camera = nullptr;
};

struct CaptureProbe {
    int x, y;
    Color32 expected;
};

struct CaptureCase {
    const char* what;
    int sx, sy, renderWidth, renderHeight, texWidth, texHeight;
    std::vector<CaptureProbe> probes;  // texture pixels, lower-left origin
};

// Parameter names in test output.
void PrintTo(const CaptureCase& c, std::ostream* os) {
    *os << c.what;
}

const std::vector<CaptureCase> kCaptures = {
    {"whole screen",
     0,
     0,
     kW,
     kH,
     kW,
     kH,
     {{41, 28, kRed},
      {38, 25, kRed},
      {45, 32, kRed},
      {36, 28, kClear},
      {47, 28, kClear},
      {41, 23, kClear},
      {41, 34, kClear},
      {0, 0, kClear},
      {63, 47, kClear}}},
    {"a corner cut from the render, from the lower left",
     30,
     20,
     kW,
     kH,
     16,
     16,
     {{11, 8, kRed},
      {8, 5, kRed},
      {15, 12, kRed},
      {6, 8, kClear},
      {11, 3, kClear},
      {0, 0, kClear}}},
    {"a render twice the screen: two pixels per unit",
     0,
     0,
     2 * kW,
     2 * kH,
     2 * kW,
     2 * kH,
     {{84, 58, kRed}, {77, 51, kRed}, {90, 64, kRed}, {73, 58, kClear}, {84, 47, kClear}}},
    {"a texture larger than the render keeps the rest transparent",
     0,
     0,
     kW,
     kH,
     kW + 16,
     kH + 16,
     {{41, 28, kRed}, {70, 28, kClear}, {41, 55, kClear}}},
    {"a start past the render copies nothing",
     kW,
     0,
     kW,
     kH,
     8,
     8,
     {{0, 0, kClear}, {7, 7, kClear}}},
};

class CaptureCases : public OffscreenCaptureTest,
                     public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureCases, TransparentBackgroundAndTheBlockWhereItWasDrawn) {
    const CaptureCase& c = GetParam();
    auto tex = Capture(c.sx, c.sy, c.renderWidth, c.renderHeight, c.texWidth, c.texHeight);
    ASSERT_NE(tex, nullptr) << c.what;
    // The texture has the requested size even when the render is smaller or the start lies past
    // it.
    EXPECT_EQ(tex->width(), c.texWidth) << c.what;
    EXPECT_EQ(tex->height(), c.texHeight) << c.what;
    for (const CaptureProbe& p : c.probes) {
        EXPECT_TRUE(Near(tex->GetPixel32(p.x, p.y), p.expected))
            << c.what << " at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, CaptureCases, ::testing::ValuesIn(kCaptures));

TEST_F(OffscreenCaptureTest, AFormatWithoutAlphaComesOutOpaque) {
    auto tex = Capture(0, 0, kW, kH, kW, kH, TextureFormat::RGB24);
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(Near(tex->GetPixel32(41, 28), kRed));
    // The camera clears to alpha 0, but RGB24 stores no alpha, so the pixel reads back as opaque
    // black.
    EXPECT_TRUE(Near(tex->GetPixel32(0, 0), Color32{0, 0, 0, 255}));
}

TEST_F(OffscreenCaptureTest, TheScreenCameraAndTheActiveTargetAreLeftAsTheyWere) {
    // An 8 x 8 target, unlike the capture in size, is made active so that a capture which reset it
    // to none would be noticed.
    auto elsewhere = std::make_shared<RenderTexture>(8, 8);
    RenderTexture::SetActive(elsewhere.get());
    ASSERT_NE(Capture(0, 0, kW, kH, kW, kH), nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(RenderTexture::active(), elsewhere.get());
    // The active target was set from a bare pointer to a local texture, so it is cleared before
    // the frame is drawn and before the texture goes away.
    RenderTexture::SetActive(nullptr);

    // The next frame still draws this camera on the screen.
    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel32(41, 28), kRed));
}

TEST_F(OffscreenCaptureTest, ACameraWithItsOwnTargetGetsItBackFreshlyDrawn) {
    auto own = std::make_shared<RenderTexture>(kW, kH);
    camera->targetTexture = own;
    // Not drawn yet: the target is still transparent where the block will be.
    Texture2D before(kW, kH);
    // Reads straight from the camera's own target, named as the source, without making it active.
    ReadPixels({0, 0, float(kW), float(kH)}, before, 0, 0, own.get());
    ASSERT_TRUE(Near(before.GetPixel32(41, 28), kClear));

    // Moved since: the capture and the target's new picture both show the new place.
    SceneObject* block = nullptr;
    // SetUp keeps no pointer to the block, so it is looked up by name. Returning the earlier value
    // on a mismatch keeps the match for the rest of the walk.
    app.ForEachObject([&](SceneObject* o) { block = o->name() == "block" ? o : block; }, false);
    ASSERT_NE(block, nullptr);
    block->transform()->SetPosition({-20, -10, 0});  // pixels 8..15 x 10..17
    auto tex = Capture(0, 0, kW, kH, kW, kH);
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(Near(tex->GetPixel32(11, 13), kRed));
    EXPECT_EQ(camera->targetTexture, own);

    Texture2D after(kW, kH);
    // No frame was stepped since the block moved, so the new picture in the target can only come
    // from the capture. The old place has to be clear as well, which shows a full redraw.
    ReadPixels({0, 0, float(kW), float(kH)}, after, 0, 0, own.get());
    EXPECT_TRUE(Near(after.GetPixel32(11, 13), kRed));
    EXPECT_TRUE(Near(after.GetPixel32(41, 28), kClear));
}

TEST_F(OffscreenCaptureTest, RefusesWhatCannotBeCaptured) {
    struct Sizes {
        int rw, rh, tw, th;
    };
    // Each row spoils one of the four sizes and leaves the others usable, so a null answer can be
    // put down to that size.
    for (Sizes s : {Sizes{0, kH, kW, kH}, Sizes{kW, -1, kW, kH}, Sizes{9000, kH, kW, kH},
                    Sizes{kW, kH, 0, kH}, Sizes{kW, kH, kW, 8193}}) {
        EXPECT_EQ(Capture(0, 0, s.rw, s.rh, s.tw, s.th), nullptr)
            << s.rw << "x" << s.rh << " into " << s.tw << "x" << s.th;
        // A refused capture must not leave a temporary target on the camera, or later frames would
        // miss the screen.
        EXPECT_EQ(camera->targetTexture, nullptr);
    }
    EXPECT_EQ(CameraAspects::DynimicRenderToTexture2D(nullptr, 0, 0, kW, kH, kW, kH,
                                                      TextureFormat::ARGB32),
              nullptr);
    Destroy(camera);
    EXPECT_EQ(Capture(0, 0, kW, kH, kW, kH), nullptr);
}

// Uses the plain fixture because OffscreenCaptureTest adds a renderer in SetUp. The camera is live
// and the sizes are small and positive, which leaves the absent renderer as the reason for the
// null.
TEST_F(CaptureFixture, CaptureNeedsARenderer) {
    Camera* camera = AddCamera("Main Camera");
    EXPECT_EQ(CameraAspects::DynimicRenderToTexture2D(camera, 0, 0, 32, 32, 32, 32,
                                                      TextureFormat::ARGB32),
              nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
