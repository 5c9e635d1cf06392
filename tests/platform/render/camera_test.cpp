// Cameras: coordinate conversion, viewports, depth order, culling and off-screen capture.
#include <vector>

#include "platform/render/layers.h"
#include "platform/render/read_pixels.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

std::shared_ptr<Sprite> Block(Color32 c, int size = 10) {
    return Sprite::Create(SolidTexture(size, size, c), {0, 0, float(size), float(size)},
                          {0.5f, 0.5f}, 1.0f);
}

struct PointCase {
    Vec3 cameraPosition;
    float cameraTurn;  // degrees about z
    float orthographicSize;
    Vec3 world;
    Vec2 screen;  // top-left origin
};

class CameraPoints : public RenderFixture, public ::testing::WithParamInterface<PointCase> {};

// Screen 100 x 100.
const std::vector<PointCase> kPoints = {
    {{0, 0, -10}, 0, 50, {0, 0, 0}, {50, 50}},
    {{0, 0, -10}, 0, 50, {10, 20, 0}, {60, 30}},  // y up in the world, down on screen
    {{0, 0, -10}, 0, 5, {1, -2, 0}, {60, 70}},    // 10 pixels per unit
    {{30, 0, -10}, 0, 50, {30, 0, 0}, {50, 50}},  // the camera's position is the centre
    {{0, 0, -10}, 90, 50, {0, 10, 0}, {60, 50}},  // turned camera: world up is screen right
    {{0, 0, -10}, 0, 50, {-50, 50, 0}, {0, 0}},   // top-left corner
};

TEST_P(CameraPoints, WorldToScreenAndBack) {
    const PointCase& c = GetParam();
    Camera* cam = AddCamera();
    cam->transform()->SetPosition(c.cameraPosition);
    cam->transform()->SetEulerAngles({0, 0, c.cameraTurn});
    cam->orthographicSize = c.orthographicSize;
    Vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    Vec3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    EXPECT_NEAR(w.z, c.cameraPosition.z + 10, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraPoints, ::testing::ValuesIn(kPoints));

TEST_F(RenderFixture, ScreenPointsMatchWhereThingsAreDrawn) {
    Camera* cam = AddCamera();
    cam->orthographicSize = 10;  // 5 pixels per unit
    AddSprite(Sprite::Create(SolidTexture(10, 10, kRed), {0, 0, 10, 10}, {0.5f, 0.5f}, 10.0f),
              {4, 6, 0});
    auto frame = Frame();
    Vec3 s = cam->WorldToScreenPoint({4, 6, 0});
    // Screen points are top-left based; the read-back is lower-left based.
    EXPECT_TRUE(Near(frame->GetPixel32(int(s.x), kHeight - 1 - int(s.y)), kRed));
    EXPECT_TRUE(Near(frame->GetPixel32(int(s.x), int(s.y)), kBlack)) << "rows not flipped";
}

TEST_F(RenderFixture, ViewportDrawsOnlyItsPartOfTheScreen) {
    // Right half, and the bottom quarter of the left half: letterbox-style bars stay black.
    Camera* right = AddCamera("right", Color{0, 0, 1, 1});
    right->rect = {0.5f, 0, 0.5f, 1};
    Camera* corner = AddCamera("corner", Color{0, 1, 0, 1});
    corner->rect = {0, 0, 0.5f, 0.25f};
    corner->orthographicSize = 12.5f;  // one pixel per unit on its 25-pixel height
    corner->depth = 1;
    AddSprite(Block(kRed, 4));  // at the origin: the centre of each viewport
    // A bar wider than either viewport, to see it cut at their edges.
    AddSprite(Sprite::Create(SolidTexture(60, 2, kYellow), {0, 0, 60, 2}, {0.5f, 0.5f}, 1.0f),
              {0, 0, 0})
        ->order = -1;
    auto frame = Frame();
    EXPECT_TRUE(Near(frame->GetPixel32(60, 10), kBlue));
    EXPECT_TRUE(Near(frame->GetPixel32(75, 50), kRed)) << "right viewport centre";
    EXPECT_TRUE(Near(frame->GetPixel32(55, 50), kYellow));
    EXPECT_TRUE(Near(frame->GetPixel32(48, 50), kBlack)) << "drawn outside its viewport";
    EXPECT_TRUE(Near(frame->GetPixel32(10, 5), kGreen));
    EXPECT_TRUE(Near(frame->GetPixel32(25, 12), kRed)) << "corner viewport centre";
    EXPECT_TRUE(Near(frame->GetPixel32(45, 12), kYellow));
    EXPECT_TRUE(Near(frame->GetPixel32(52, 12), kBlue)) << "drawn outside its viewport";
    EXPECT_TRUE(Near(frame->GetPixel32(25, 60), kBlack)) << "no camera covers this";
    EXPECT_FLOAT_EQ(right->aspect(), 0.5f);
    EXPECT_EQ(corner->pixelRect(), (RectInt{0, 75, 50, 25})) << "top-left based pixel rect";
}

TEST_F(RenderFixture, CamerasDrawInDepthOrderAndClearOnlyWhenAsked) {
    Camera* front = AddCamera("front");  // first in the tree, but drawn last
    front->depth = 2;
    front->clearFlags = CameraClearFlags::Depth;
    front->cullingMask = LayerMask::GetMask({"UI"});
    Camera* back = AddCamera("back", Color{0, 0, 1, 1});
    back->cullingMask = LayerMask::GetMask({"Default"});
    AddSprite(Block(kRed), {-20, 0, 0});
    SpriteRenderer* ui = AddSprite(Block(kGreen), {-20, 0, 0});
    ui->sceneObject()->SetLayer(LayerMask::NameToLayer("UI"));
    ui->order = -100;  // orders never mix passes: the later camera is on top
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -20, 0), kGreen));
    EXPECT_TRUE(Near(At(*frame, 20, 0), kBlue)) << "the front camera must not clear";
    EXPECT_EQ(renderer->stats().cameras, 2);
}

TEST_F(RenderFixture, CullingMaskHidesOtherLayers) {
    Camera* cam = AddCamera();
    cam->cullingMask = LayerMask::GetMask({"UI"});
    AddSprite(Block(kRed), {-20, 0, 0});
    AddSprite(Block(kGreen), {20, 0, 0})->sceneObject()->SetLayer(kLayerUI);
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, -20, 0), kBlack));
    EXPECT_TRUE(Near(At(*frame, 20, 0), kGreen));
}

TEST_F(RenderFixture, RenderTextureCaptureHasTransparentBackground) {
    Camera* cam = AddCamera("capture", Color::clear);
    auto target = std::make_shared<RenderTexture>(40, 20);
    cam->targetTexture = target;
    cam->orthographicSize = 10;  // one pixel per unit on the 20-pixel-high target
    cam->SetEnabled(false);      // only on demand
    AddSprite(Sprite::Create(QuadrantTexture(10, 10), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f));
    ASSERT_TRUE(cam->Render());

    Texture2D out(40, 20);
    ASSERT_TRUE(ReadPixels({0, 0, 40, 20}, out, 0, 0, target.get()));
    EXPECT_TRUE(Near(out.GetPixel32(2, 2), Color32{0, 0, 0, 0}));
    EXPECT_TRUE(Near(out.GetPixel32(37, 17), Color32{0, 0, 0, 0}));
    // Lower-left of the sprite at the lower-left of its place: read-back is lower-left based.
    EXPECT_TRUE(Near(out.GetPixel32(16, 6), kRed));
    EXPECT_TRUE(Near(out.GetPixel32(23, 13), kYellow));
    EXPECT_TRUE(Near(out.GetPixel32(16, 13), kBlue));
}

TEST_F(RenderFixture, ReadPixelsPlacesAndCutsTheRegion) {
    Camera* cam = AddCamera("capture", Color::clear);
    auto target = std::make_shared<RenderTexture>(20, 20);
    cam->targetTexture = target;
    cam->orthographicSize = 10;
    AddSprite(Sprite::Create(QuadrantTexture(20, 20), {0, 0, 20, 20}, {0.5f, 0.5f}, 1.0f));
    ASSERT_TRUE(cam->Render());
    RenderTexture::SetActive(target.get());

    // The target's upper-right 10 x 10 (yellow) into (2, 3) of a 12 x 12 texture: only the
    // part that fits is written, the rest keeps its pixels.
    Texture2D out(12, 12);
    out.Fill(kGrey);
    ASSERT_TRUE(ReadPixels({10, 10, 10, 10}, out, 2, 3));
    EXPECT_TRUE(Near(out.GetPixel32(2, 3), kYellow));
    EXPECT_TRUE(Near(out.GetPixel32(11, 11), kYellow));
    EXPECT_TRUE(Near(out.GetPixel32(1, 3), kGrey));
    EXPECT_TRUE(Near(out.GetPixel32(2, 2), kGrey));
    // A region hanging off the target's lower-left reads only what exists.
    Texture2D corner(10, 10);
    corner.Fill(kGrey);
    ASSERT_TRUE(ReadPixels({-5, -5, 10, 10}, corner, 0, 0));
    EXPECT_TRUE(Near(corner.GetPixel32(0, 0), kGrey));
    EXPECT_TRUE(Near(corner.GetPixel32(5, 5), kRed));
    EXPECT_FALSE(ReadPixels({30, 30, 5, 5}, corner, 0, 0)) << "nothing overlaps";
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderFixture, RenderTextureDrawnAsSpriteKeepsItsWayUp) {
    Camera* cam = AddCamera("capture", Color::clear);
    auto target = std::make_shared<RenderTexture>(10, 10);
    cam->targetTexture = target;
    cam->orthographicSize = 5;
    cam->cullingMask = LayerMask::Bit(kLayerDefault);
    AddSprite(Sprite::Create(QuadrantTexture(10, 10), {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f));
    ASSERT_TRUE(cam->Render());
    cam->SetEnabled(false);

    Camera* screen = AddCamera("screen");
    screen->cullingMask = LayerMask::Bit(kLayerUI);
    auto shown = Sprite::Create(target, {0, 0, 10, 10}, {0.5f, 0.5f}, 1.0f);
    AddSprite(shown, {20, 0, 0})->sceneObject()->SetLayer(kLayerUI);
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 17, -3), kRed));
    EXPECT_TRUE(Near(At(*frame, 23, 3), kYellow));
}

TEST_F(RenderFixture, MainCameraIsTheEnabledOneOfLowestDepth) {
    Camera* a = AddCamera("a");
    a->depth = 3;
    Camera* b = AddCamera("b");
    b->depth = -1;
    Camera* c = AddCamera("c");
    c->depth = -5;
    c->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
}

}  // namespace
