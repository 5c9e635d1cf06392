// The aspect component on a camera rig: what it collects, the band it applies, the switch,
// the background camera and whether the fixed aspect is in effect.
#include <vector>

#include "capture_fixture.h"

using namespace capturetest;

namespace {

// The example phone: 9:16 on it leaves bars above and below.
const Rect kPhoneBand{0, 0.08974f, 1, 0.82051f};

// Builds camera rigs with the fixture's MakeRig and reads back what CameraAspects did to them: the
// cameras it collected, their viewports, the shared background camera and the answer of
// IsChangeAspect. Collection happens once, at creation, while the band is applied again on
// enabling, on a direct UpdateScreenRate and on a frame after the screen changed. The tests
// therefore set the screen size before building a rig, and step the app or call the update when
// they change it later.
class CameraAspectsTest : public CaptureFixture {
protected:
    // The band is applied while a rig is being built, so the phone's size has to be set before any
    // test body runs.
    CameraAspectsTest() { Screen::SetSize(1080, 2340); }

    static void ExpectViewports(const CameraAspects& aspects, const Rect& expected,
                                const char* when) {
        // An empty list would let the loop pass without checking a viewport. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(aspects.m_child_cameras.empty()) << when;
        for (const auto& camera : aspects.m_child_cameras) {
            ASSERT_TRUE(camera) << when;
            EXPECT_TRUE(RectNear(camera->rect, expected))
                << when << ": " << camera->sceneObject()->name();
        }
    }
};

TEST_F(CameraAspectsTest, CreationCollectsEveryCameraBelowItInactiveOnesIncluded) {
    // Made before the rig and without a parent, so it would turn up in the list or change its
    // viewport if the search covered the whole scene.
    Camera* outside = AddCamera("outside");
    CameraAspects* aspects = MakeRig();
    ASSERT_EQ(aspects->m_child_cameras.size(), 3u);
    // The order is fixed too: the rig's own camera comes first, then the children in the order
    // MakeRig adds them.
    EXPECT_EQ(aspects->m_child_cameras[0]->sceneObject()->name(), "rig");
    EXPECT_EQ(aspects->m_child_cameras[1]->sceneObject()->name(), "ui camera");
    EXPECT_EQ(aspects->m_child_cameras[2]->sceneObject()->name(), "hidden");
    EXPECT_FLOAT_EQ(aspects->aspectRate, 9.0f / 16.0f);
    EXPECT_EQ(log->Count("AspectCamera Count:3"), 1);
    EXPECT_TRUE(RectNear(outside->rect, kFullViewport)) << "a camera outside the rig changed";
}

TEST_F(CameraAspectsTest, EnablingAppliesTheBandOfTheExampleScreenToEveryChildCamera) {
    CameraAspects* aspects = MakeRig();
    ExpectViewports(*aspects, kPhoneBand, "enabled");
}

TEST_F(CameraAspectsTest, UpdateScreenRateFollowsTheFieldsAndTheCurrentScreen) {
    CameraAspects* aspects = MakeRig([](CameraAspects& a) {
        a.aspect = {16, 9};
        a.FixedHeight = true;
    });
    // The size changes after the rig was built and no frame is stepped, so this covers the direct
    // call and not the reapplication a frame brings.
    Screen::SetSize(2000, 1000);
    aspects->UpdateScreenRate();
    ExpectViewports(*aspects, {0.05556f, 0, 0.88889f, 1}, "wide screen, height kept");
    EXPECT_FLOAT_EQ(aspects->aspectRate, 16.0f / 9.0f);
}

TEST_F(CameraAspectsTest, DisablingShowsFullScreenAndEnablingAgainReappliesWithoutRecollecting) {
    CameraAspects* aspects = MakeRig();
    aspects->SetEnabled(false);
    ExpectViewports(*aspects, kFullViewport, "disabled");

    // Added after creation: not one of the rig's cameras, so the band leaves it alone.
    Camera* late = AddCamera("late", aspects->sceneObject());
    aspects->SetEnabled(true);
    ExpectViewports(*aspects, kPhoneBand, "enabled again");
    EXPECT_EQ(aspects->m_child_cameras.size(), 3u);
    EXPECT_TRUE(RectNear(late->rect, kFullViewport));
    int counts = 0;
    // Each matching line adds one. Matching the prefix without the number also catches a second
    // collection that found four cameras, with the late one among them.
    for (const auto& line : log->lines()) counts += line.text.starts_with("AspectCamera Count:");
    EXPECT_EQ(counts, 1);
}

TEST_F(CameraAspectsTest, EnablingMakesTheBackgroundCameraOnlyWhenAskedTo) {
    struct Case {
        bool usingClearCamera;
        bool expectCamera;
    };
    // The second case proves something only if no background camera is left from the first, since
    // the static is shared by all rigs.
    for (Case c : {Case{true, true}, Case{false, false}}) {
        App fresh;  // a scene of its own for each case, with no earlier background camera
        Screen::SetSize(1080, 2340);
        CameraAspects* aspects = MakeRig([&](CameraAspects& a) {
            a.UsingClearCamera = c.usingClearCamera;
            a.backgroundColor = {12, 34, 56, 255};
        });
        // The static is a reference that converts to false when it holds no live camera.
        ASSERT_EQ(bool(CameraAspects::s_backgroundCamera), c.expectCamera)
            << "UsingClearCamera " << c.usingClearCamera;
        if (!c.expectCamera) continue;
        Camera* background = CameraAspects::s_backgroundCamera.get();
        EXPECT_EQ(background->sceneObject()->parent(), aspects->sceneObject());
        EXPECT_EQ(ToColor32(background->backgroundColor), (Color32{12, 34, 56, 255}));
        // Made after the cameras were collected, so the band never shrinks the bars' camera.
        EXPECT_TRUE(RectNear(background->rect, kFullViewport));
        EXPECT_EQ(aspects->m_child_cameras.size(), 3u);
    }
}

TEST_F(CameraAspectsTest, AnExistingBackgroundCameraIsKept) {
    SceneObject* controller = SceneObject::Create("controller");
    CameraAspects::CreateBackgroundCamera(controller->transform(), {1, 2, 3, 255});
    Ref<Camera> first = CameraAspects::s_backgroundCamera;
    // This colour differs from the first camera's, so both a replacement and a mere recolouring
    // would show below.
    MakeRig([](CameraAspects& a) { a.backgroundColor = {200, 0, 0, 255}; });
    EXPECT_TRUE(CameraAspects::s_backgroundCamera == first);
    EXPECT_EQ(ToColor32(first->backgroundColor), (Color32{1, 2, 3, 255}));
    // The kit's own view of the static is the same camera.
    EXPECT_TRUE(Tavokit::CameraAspects::s_backgroundCamera == first);
}

// Keeps the switch apart from the expected answer, because the two can differ: a switched-off
// component still counts as showing the fixed aspect when the screen has that shape.
struct ChangeCase {
    const char* what;
    int screenWidth, screenHeight;
    bool fixedHeight;
    bool enabled;
    bool expected;
};

TEST_F(CameraAspectsTest, IsChangeAspectTellsWhetherTheCamerasShowTheFixedAspect) {
    // The third row is the telling one: 900 / 1600 is 0.5625, exactly 9:16, so the full viewport
    // already has the right shape. On 1280 x 720 the band with the width kept runs past the screen
    // but is still 9:16, so the answer stays true.
    const std::vector<ChangeCase> cases = {
        {"band on the tall phone", 1080, 2340, false, true, true},
        {"full screen on the tall phone", 1080, 2340, false, false, false},
        {"full screen on a screen at the aspect", 900, 1600, false, false, true},
        {"oversized band on a wide screen", 1280, 720, false, true, true},
        {"pillarbox on a wide screen", 1280, 720, true, true, true},
        {"full screen on a wide screen", 1280, 720, true, false, false},
    };
    for (const auto& c : cases) {
        App fresh;
        Screen::SetSize(c.screenWidth, c.screenHeight);
        CameraAspects* aspects = MakeRig([&](CameraAspects& a) { a.FixedHeight = c.fixedHeight; });
        aspects->SetEnabled(c.enabled);
        EXPECT_EQ(aspects->IsChangeAspect(), c.expected) << c.what;
    }
}

TEST_F(CameraAspectsTest, IsChangeAspectNeedsALiveCamera) {
    CameraAspects* aspects = MakeRig();
    // Makes sure the answer is true beforehand, so the false below comes from the destroyed
    // cameras.
    ASSERT_TRUE(aspects->IsChangeAspect());
    for (auto& camera : aspects->m_child_cameras) Destroy(camera);
    EXPECT_FALSE(aspects->IsChangeAspect());
    aspects->UpdateScreenRate();  // destroyed cameras are skipped, not touched
    EXPECT_FALSE(aspects->IsChangeAspect());
}

TEST_F(CameraAspectsTest, ANewScreenSizeReappliesTheBandWhileEnabled) {
    CameraAspects* aspects = MakeRig();
    Screen::SetSize(900, 1600);
    // The new size reaches the viewports when a frame is stepped. At 900 x 1600 the rate is 1, so
    // the band fills the screen.
    app.Step();
    ExpectViewports(*aspects, kFullViewport, "screen now at the aspect");
    Screen::SetSize(1080, 2340);
    app.Step();
    ExpectViewports(*aspects, kPhoneBand, "back on the tall phone");

    aspects->SetEnabled(false);
    // On this screen a 9:16 band with the width kept would be 2 / 0.5625 = 3.556 screens high, so
    // a full viewport shows that nothing was reapplied.
    Screen::SetSize(2000, 1000);
    app.Step();
    ExpectViewports(*aspects, kFullViewport, "switched off");
}

}  // namespace
