// The main camera manager: lazy registration once per scene, the fields it fills, the saved
// camera it puts back, and the full-screen switch.
#include "capture/main_camera_manager.h"

#include "capture_fixture.h"

using namespace capturetest;

namespace {

// Exercises the manager through its static Instance call, which finds the scene's manager, fills
// in its camera and aspect component and saves the camera's position and size. The saved values
// and the instance are statics shared by all managers, so a later registration overwrites them.
// Tests therefore call Instance before they read the parts, reset the camera or switch to full
// screen.
class MainCameraManagerTest : public CaptureFixture {
protected:
    // Set ahead of the rigs so that their first band is the one for the tall phone.
    MainCameraManagerTest() { Screen::SetSize(1080, 2340); }

    // The main camera as scenes build it: camera, aspect component and manager on one object.
    MainCameraManager* MakeMainCamera(Vec3 position, float size) {
        // Holds back the creation steps until the camera, aspect component and manager are all on
        // the object, so the aspect component finds the camera with its final size.
        BuildScope scope;
        SceneObject* o = SceneObject::Create("Main Camera");
        o->transform()->SetPosition(position);
        Camera* camera = o->AddComponent<Camera>();
        camera->orthographicSize = size;
        o->AddComponent<CameraAspects>();
        return o->AddComponent<MainCameraManager>();
    }
};

// A camera alone is not enough: the lookup wants a manager component and does not make one.
TEST_F(MainCameraManagerTest, InstanceIsNoneWithoutAManager) {
    AddCamera("just a camera");
    EXPECT_EQ(MainCameraManager::Instance(), nullptr);
}

TEST_F(MainCameraManagerTest, InstanceRegistersTheManagerAndTakesItsPartsFromItsObject) {
    MainCameraManager* manager = MakeMainCamera({3, 4, -10}, 7);
    // This call does the registering, so the parts and saved values checked below are filled only
    // after it.
    ASSERT_EQ(MainCameraManager::Instance(), manager);
    EXPECT_EQ(manager->m_aspects.get(), manager->GetComponent<CameraAspects>());
    EXPECT_EQ(manager->m_camera.get(), manager->GetComponent<Camera>());
    EXPECT_EQ(manager->mainCamera(), manager->GetComponent<Camera>());
    EXPECT_EQ(MainCameraManager::s_save_position, (Vec3{3, 4, -10}));
    EXPECT_EQ(MainCameraManager::s_save_size, 7.0f);
}

TEST_F(MainCameraManagerTest, ConfiguredPartsAreKept) {
    Camera* other = AddCamera("other");
    other->orthographicSize = 2.5f;
    MainCameraManager* manager = nullptr;
    {
        // Wraps the scope inside MakeMainCamera, so the object is still being built when m_camera
        // is assigned.
        BuildScope scope;
        manager = MakeMainCamera({0, 0, -10}, 7);
        manager->m_camera = other;
    }
    ASSERT_EQ(MainCameraManager::Instance(), manager);
    EXPECT_EQ(manager->mainCamera(), other);
    // The saved size comes from the configured camera, 2.5, and not from the 7 of the camera on
    // the manager's own object.
    EXPECT_EQ(MainCameraManager::s_save_size, 2.5f);
}

TEST_F(MainCameraManagerTest, ResetCameraPutsBackWhatRegistrationSaved) {
    MainCameraManager* manager = MakeMainCamera({1, 2, -10}, 6);
    ASSERT_EQ(MainCameraManager::Instance(), manager);

    // The position is moved on the manager's transform and the size on its camera, matching the
    // two places ResetCamera writes to.
    manager->transform()->SetPosition({40, -8, -10});
    manager->mainCamera()->orthographicSize = 11;
    // Asking again does not register again, so the saved values stay.
    ASSERT_EQ(MainCameraManager::Instance(), manager);
    manager->ResetCamera();
    EXPECT_EQ(manager->transform()->position(), (Vec3{1, 2, -10}));
    EXPECT_EQ(manager->mainCamera()->orthographicSize, 6.0f);
}

TEST_F(MainCameraManagerTest, TheNextSceneRegistersItsOwnManagerAndSavesItsCamera) {
    MainCameraManager* first = MakeMainCamera({1, 2, -10}, 6);
    ASSERT_EQ(MainCameraManager::Instance(), first);
    Destroy(first->sceneObject());
    // The instance is asked for again only after a full frame, as it would be once the old scene
    // has gone.
    app.Step();
    EXPECT_EQ(MainCameraManager::Instance(), nullptr);

    MainCameraManager* second = MakeMainCamera({-5, 9, -10}, 3);
    ASSERT_EQ(MainCameraManager::Instance(), second);
    // The statics still held (1, 2, -10) and 6 from the first manager. Had they not been
    // overwritten, ResetCamera would move the second camera to the first one's place.
    EXPECT_EQ(MainCameraManager::s_save_position, (Vec3{-5, 9, -10}));
    EXPECT_EQ(MainCameraManager::s_save_size, 3.0f);
}

TEST_F(MainCameraManagerTest, FullScreenSwitchesTheAspectComponent) {
    MainCameraManager* manager = MakeMainCamera({0, 0, -10}, 5);
    ASSERT_EQ(MainCameraManager::Instance(), manager);
    // The same camera is watched throughout, because the switch works by turning the aspect
    // component off and on, and that component rewrites the viewport.
    Camera* camera = manager->mainCamera();
    ASSERT_FALSE(manager->IsFullScreen());
    ASSERT_TRUE(RectNear(camera->rect, {0, 0.08974f, 1, 0.82051f}));

    manager->SetFullScreen(true);
    EXPECT_FALSE(manager->m_aspects->enabled());
    EXPECT_TRUE(manager->IsFullScreen());
    EXPECT_TRUE(RectNear(camera->rect, kFullViewport));

    manager->SetFullScreen(false);
    EXPECT_TRUE(manager->m_aspects->enabled());
    EXPECT_FALSE(manager->IsFullScreen());
    EXPECT_TRUE(RectNear(camera->rect, {0, 0.08974f, 1, 0.82051f}));
}

TEST_F(MainCameraManagerTest, IsFullScreenFollowsTheSwitchNotTheViewport) {
    MainCameraManager* manager = MakeMainCamera({0, 0, -10}, 5);
    ASSERT_EQ(MainCameraManager::Instance(), manager);
    Camera* camera = manager->mainCamera();

    camera->rect = kFullViewport;  // whole screen, yet the component is on
    EXPECT_FALSE(manager->IsFullScreen());
    manager->SetFullScreen(true);
    // Written after SetFullScreen, which itself sets the viewport to the whole screen and would
    // overwrite the band.
    camera->rect = {0, 0.25f, 1, 0.5f};  // a band, yet the component is off
    EXPECT_TRUE(manager->IsFullScreen());
}

TEST_F(MainCameraManagerTest, WithoutAnAspectComponentThePictureIsFullScreen) {
    MainCameraManager* manager = nullptr;
    {
        BuildScope scope;
        SceneObject* o = SceneObject::Create("Main Camera");
        o->AddComponent<Camera>();
        manager = o->AddComponent<MainCameraManager>();
    }
    ASSERT_EQ(MainCameraManager::Instance(), manager);
    EXPECT_FALSE(manager->m_aspects);
    // With no component to switch on, the request has no effect and the answer below stays true.
    manager->SetFullScreen(false);
    EXPECT_TRUE(manager->IsFullScreen());
}

TEST_F(MainCameraManagerTest, QuittingForgetsTheInstance) {
    ASSERT_NE(MakeMainCamera({0, 0, -10}, 5), nullptr);
    // Registers the manager first; otherwise the null at the end would hold even if quitting
    // cleared nothing.
    ASSERT_NE(MainCameraManager::Instance(), nullptr);
    app.RunQuitSteps();
    // Cleared, not merely pointing at a destroyed manager.
    EXPECT_EQ(MainCameraManager::m_instance.raw(), nullptr);
}

}  // namespace
