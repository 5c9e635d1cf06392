// The shared background camera: made once, kept while it lives, made again after its parent
// went, and clearing the screen before every other camera.
#include "overlay_fixture.h"

using namespace overlays;
using Tavokit::CameraAspects;

namespace {

class BackgroundCameraTest : public OverlayFixture {
protected:
    // Counts objects by name instead of looking at the shared reference, so a second camera would
    // be noticed even if the reference still pointed to the first.
    int CameraCount() const { return CountObjects("Background Color Camera"); }
};

TEST_F(BackgroundCameraTest, FirstCallMakesAClearOnlyCameraUnderTheParentBeforeAllOthers) {
    SceneObject* parent = SceneObject::Create("controller");
    CameraAspects::CreateBackgroundCamera(parent->transform(), {10, 20, 30, 255});
    ASSERT_EQ(CameraCount(), 1);
    Camera* cam = CameraAspects::s_backgroundCamera.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->sceneObject()->parent(), parent);
    EXPECT_EQ(cam->sceneObject()->name(), "Background Color Camera");
    // Together these make it a pure backdrop: the low depth draws it ahead of cameras with a
    // higher one, the empty mask keeps objects out, and the solid clear fills the screen.
    EXPECT_EQ(cam->depth, -99.0f);
    EXPECT_EQ(cam->cullingMask, 0u);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(ToColor32(cam->backgroundColor), (Color32{10, 20, 30, 255}));
}

TEST_F(BackgroundCameraTest, LaterCallsChangeNothingUntilTheParentIsDestroyed) {
    SceneObject* parent = SceneObject::Create("controller");
    SceneObject* other = SceneObject::Create("other");
    CameraAspects::CreateBackgroundCamera(parent->transform(), {10, 20, 30, 255});
    // Keeps a reference to the first camera so that its identity can be compared after the later
    // calls.
    Ref<Camera> first = CameraAspects::s_backgroundCamera;
    CameraAspects::CreateBackgroundCamera(other->transform(), {200, 0, 0, 255});
    // Neither another parent nor a null one has an effect while the camera lives; its parent and
    // colour stay those of the first call.
    CameraAspects::CreateBackgroundCamera(nullptr, {0, 200, 0, 255});
    EXPECT_EQ(CameraCount(), 1);
    EXPECT_TRUE(CameraAspects::s_backgroundCamera == first);
    EXPECT_EQ(first->sceneObject()->parent(), parent);
    EXPECT_EQ(ToColor32(first->backgroundColor), (Color32{10, 20, 30, 255}));

    // The camera is a child of this parent and goes with it. After the frame the shared reference
    // reads as empty, and that is what lets the next call make a new camera.
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(CameraAspects::s_backgroundCamera);
    CameraAspects::CreateBackgroundCamera(other->transform(), {200, 0, 0, 255});
    EXPECT_EQ(CameraCount(), 1);
    ASSERT_TRUE(CameraAspects::s_backgroundCamera);
    EXPECT_EQ(CameraAspects::s_backgroundCamera->sceneObject()->parent(), other);
    EXPECT_EQ(ToColor32(CameraAspects::s_backgroundCamera->backgroundColor),
              (Color32{200, 0, 0, 255}));
}

TEST_F(BackgroundCameraTest, ItsColourShowsWhereTheSceneCameraDrawsNothing) {
    ASSERT_TRUE(UseRenderer(64, 36)) << "no headless renderer";
    // A scene camera that clears only depth and sees nothing: the backdrop shows through.
    Camera* scene = SceneObject::Create("scene camera")->AddComponent<Camera>();
    scene->clearFlags = CameraClearFlags::Depth;
    // Red must not appear, because a camera that clears only depth leaves the colour already drawn
    // in place.
    scene->backgroundColor = Color::red;
    scene->cullingMask = 0;
    SceneObject* parent = SceneObject::Create("controller");
    CameraAspects::CreateBackgroundCamera(parent->transform(), {40, 160, 90, 255});
    auto f = Frame();
    // Two points far apart in the 64 by 36 frame show that the backdrop is not confined to one
    // corner.
    EXPECT_EQ(PixelAt(*f, 10, 10), (Color32{40, 160, 90, 255}));
    EXPECT_EQ(PixelAt(*f, 60, 30), (Color32{40, 160, 90, 255}));
}

}  // namespace
