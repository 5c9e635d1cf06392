// The screen fade: how it moves (fixed steps per overlay pass, after its delay), when it ends
// and what it leaves behind, and the flash.
#include <cmath>

#include "overlay_fixture.h"

using namespace overlays;
using Tavokit::CameraFade;

namespace {

// The fade object removes itself when it finishes, so these tests look it up afresh for each
// reading, or hold it in a Ref that turns false when it goes.
class CameraFadeTest : public OverlayFixture {
protected:
    CameraFade* Fade() const { return app.FindObjectOfType<CameraFade>(); }
    // Without a fade this gives -1 in every channel, which equals no colour used here, so an
    // equality check fails cleanly where reading through a null pointer would crash.
    Color Current() const {
        CameraFade* f = Fade();
        return f ? f->m_CurrentScreenOverlayColor : Color{-1, -1, -1, -1};
    }
};

// Watches the drawn pixels rather than the alpha field: with white behind a black cover, the grey
// in the middle of the picture is a direct measure of how far the fade has come.
TEST_F(CameraFadeTest, FadeInFromOpaqueBlackClearsTheScreenInFiftyFixedStepsThenGoes) {
    ASSERT_TRUE(UseRenderer(64, 36)) << "no headless renderer";
    SceneObject* camObject = SceneObject::Create("camera");
    camObject->AddComponent<Camera>()->backgroundColor = Color::white;

    CameraFade::StartAlphaFade(Color::black, true, 1.0f);
    ASSERT_EQ(CountObjects("CameraFade"), 1);
    // A Ref and not a plain pointer: the loop below runs until the fade has destroyed itself, and
    // the Ref is what tells it so.
    Ref<CameraFade> fade = Fade();
    EXPECT_EQ(fade->m_CurrentScreenOverlayColor, Color::black);
    EXPECT_EQ(fade->m_TargetScreenOverlayColor, Color::black.WithAlpha(0));

    // The screen brightens every frame, from nearly black, until the fade removes itself.
    int frames = 0;
    int lastGrey = -1;
    // The cap of 120 frames makes a fade that never ends fail the count below instead of hanging
    // the run.
    while (fade && frames < 120) {
        auto f = Frame();
        ++frames;
        const int grey = PixelAt(*f, 32, 18).r;
        // After one pass alpha is 0.98, so about 0.02 x 255 = 5 of the white shows through. The
        // first frame must not already be bright.
        if (frames == 1) {
            EXPECT_LT(grey, 16);
        }
        // The frame in which the fade goes is left out: the screen is already white by then and
        // cannot get brighter.
        if (fade) {
            EXPECT_GT(grey, lastGrey) << "frame " << frames;
        }
        lastGrey = grey;
    }
    // Alpha falls by 1/s x 0.02 s per pass: 50 passes to clear, one more to see it is done.
    // Frame-time steps (1/60 s) would take 60.
    EXPECT_GE(frames, 49);
    // 51 is the expected count, with two frames of play either way, which still keeps out the 60
    // of frame-time steps.
    EXPECT_LE(frames, 53);
    EXPECT_FALSE(fade);
    Frames(1);
    EXPECT_EQ(CountObjects("CameraFade"), 0);
    auto after = Frame();
    EXPECT_EQ(PixelAt(*after, 32, 18), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(*after, 0, 0), (Color32{255, 255, 255, 255}));
}

// Only alpha moves on the way out. At 1 / 2 s = 0.5 a second and 0.02 s a pass, ten passes bring
// it from 0 to 0.1, while red stays at 1.
TEST_F(CameraFadeTest, FadeOutMovesFromTransparentTowardsTheColour) {
    const Color red = Color::red;
    CameraFade::StartAlphaFade(red, false, 2.0f);
    EXPECT_EQ(Current(), red.WithAlpha(0));
    Frames(10);  // one overlay pass a frame, from the first
    EXPECT_NEAR(Current().a, 10 * 0.02f * 0.5f, 1e-4);
    EXPECT_EQ(Current().r, 1.0f);
}

struct FinishCase {
    const char* name;
    bool firstWithCallback;  // the fade that starts first is the five-argument form
    bool retargetWithThree;  // a three-argument fade replaces it halfway
    int expectedCalls;
    friend void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }
};

class FadeFinish : public CameraFadeTest, public ::testing::WithParamInterface<FinishCase> {};

// Starts a half-second fade, may replace it after ten frames, then lets whatever is running finish
// and counts the calls.
TEST_P(FadeFinish, CallbackRunsOnceAtTheTargetOnlyWhenOneWasGiven) {
    const FinishCase& c = GetParam();
    int calls = 0;
    bool aliveWhenCalled = false;
    Color colourWhenCalled;
    // Captures the locals by reference, so the fade must be finished before the test returns. It
    // looks at the scene from inside the call, the one moment when the order of calling and
    // destroying can be seen.
    auto onFinish = [&] {
        ++calls;
        aliveWhenCalled = CountObjects("CameraFade") == 1;
        colourWhenCalled = Current();
    };
    if (c.firstWithCallback) {
        CameraFade::StartAlphaFade(Color::blue, true, 0.5f, 0.0f, onFinish);
    } else {
        CameraFade::StartAlphaFade(Color::blue, true, 0.5f);
    }
    // Each pass takes 0.02 / 0.5 = 0.04 off alpha, so after ten it stands at 0.6: well under way,
    // and too early for the callback.
    Frames(10);
    ASSERT_EQ(calls, 0);
    // The three-argument form takes no callback but does not clear the one already stored, so the
    // green fade still calls the blue one's, once.
    if (c.retargetWithThree) CameraFade::StartAlphaFade(Color::green, true, 0.5f);
    for (int i = 0; i < 120 && CountObjects("CameraFade") > 0; ++i) Frames(1);
    EXPECT_EQ(CountObjects("CameraFade"), 0);
    EXPECT_EQ(calls, c.expectedCalls);
    if (c.expectedCalls > 0) {
        EXPECT_TRUE(aliveWhenCalled) << "called before the fade is destroyed";
        EXPECT_EQ(colourWhenCalled.a, 0.0f) << "called at the target";
    }
    // Half a second more, so that a late second call would be counted too.
    Frames(30);
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Forms, FadeFinish,
                         ::testing::Values(FinishCase{"ThreeArgumentsAlone", false, false, 0},
                                           FinishCase{"FiveArguments", true, false, 1},
                                           FinishCase{"ThreeArgumentsInheritTheCallback", true,
                                                      true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ZeroCase {
    const char* name;
    // Chooses the form of StartAlphaFade by its number of arguments; the test's switch treats
    // everything but 3 and 4 as the five-argument form.
    int arguments;
    float duration;
    friend void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }
};

class ZeroDuration : public CameraFadeTest, public ::testing::WithParamInterface<ZeroCase> {};

// A duration of zero or less means no fade at all: the colour is set at once, and the delay and
// callback passed along with it are dropped.
TEST_P(ZeroDuration, SetsTheColourForGoodAndTouchesNothingElse) {
    const ZeroCase& c = GetParam();
    // Four different channel values, so that swapped channels or a lost alpha would show.
    const Color colour{1, 0.5f, 0, 0.75f};
    bool called = false;
    Frames(3);  // game time moves on, so a stored delay would show
    switch (c.arguments) {
        case 3:
            CameraFade::StartAlphaFade(colour, true, c.duration);
            break;
        case 4:
            CameraFade::StartAlphaFade(colour, true, c.duration, 5.0f);
            break;
        default:
            CameraFade::StartAlphaFade(colour, false, c.duration, 5.0f, [&] { called = true; });
    }
    Ref<CameraFade> fade = Fade();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->m_FadeDelay, 0.0f);
    EXPECT_FALSE(fade->m_OnFadeFinish);
    // Target and step stay at zero, as in a fade that was never started; a step other than zero
    // would let the colour drift.
    EXPECT_EQ(fade->m_TargetScreenOverlayColor, (Color{0, 0, 0, 0}));
    EXPECT_EQ(fade->m_DeltaColor, (Color{0, 0, 0, 0}));
    // 300 frames are five seconds of game time, as long as the delay that was passed in.
    Frames(300);
    ASSERT_TRUE(fade) << "a colour set without a fade stays";
    EXPECT_EQ(fade->m_CurrentScreenOverlayColor, colour);
    EXPECT_EQ(fade->m_FadeTexture->GetPixel32(0, 0), ToColor32(colour));
    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Forms, ZeroDuration,
                         ::testing::Values(ZeroCase{"Three", 3, 0.0f}, ZeroCase{"Four", 4, 0.0f},
                                           ZeroCase{"FiveNegative", 5, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraFadeTest, ZeroDurationColourIsDrawnOverTheWholeScreen) {
    ASSERT_TRUE(UseRenderer(64, 36)) << "no headless renderer";
    SceneObject::Create("camera")->AddComponent<Camera>()->backgroundColor = Color::white;
    CameraFade::StartAlphaFade(Color::red, false, 0);
    Frames(5);
    auto f = Frame();
    // The four corners and the middle of the 64x36 picture. The camera clears to white, so a cover
    // that stops short of an edge shows up as white there.
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 35}, {63, 35}, {32, 18}}) {
        EXPECT_EQ(PixelAt(*f, x, y), (Color32{255, 0, 0, 255})) << x << "," << y;
    }
}

// The stored delay is a moment in game time, not a length, which is why two frames run first: at
// time zero the two would look the same.
TEST_F(CameraFadeTest, DelayHoldsTheStartingColourForThatMuchGameTime) {
    Frames(2);
    const float start = Time::time();
    // Off the frame grid, so no frame lands exactly on the end of the delay.
    CameraFade::StartAlphaFade(Color::black, true, 1.0f, 0.51f);
    EXPECT_FLOAT_EQ(Fade()->m_FadeDelay, start + 0.51f);
    // Steps only while the next frame still falls within the delay. 0.51 s is 30.6 frames, so 30
    // frames are checked and the 31st is the first that may move.
    while (Time::time() + 1.0f / 60 <= start + 0.51f) {
        Frames(1);
        ASSERT_EQ(Current().a, 1.0f) << "moved at game time " << Time::time();
    }
    Frames(2);
    EXPECT_LT(Current().a, 1.0f);
}

TEST_F(CameraFadeTest, FlashShowsTheColourFromTheEndOfTheFrameForItsLifeTimeThenClears) {
    bool setBeforeEndOfFrame = true;
    // The routine starts in the Update of frame 1, and the LateUpdate of that same frame then
    // checks that no fade exists yet. Started outside a frame, it could not show this order.
    host->onUpdate = [&] {
        if (Time::frameCount() != 1) return;
        host->StartRoutine(CameraFade::Flash(Color::white, 0.1f));
    };
    host->onLateUpdate = [&] {
        if (Time::frameCount() == 1) setBeforeEndOfFrame = Fade() != nullptr;
    };
    Frames(1);
    EXPECT_FALSE(setBeforeEndOfFrame) << "the flash waits for the end of the frame";
    ASSERT_EQ(Current(), Color::white);
    // 0.1 s is six frames of 1/60 s: white through them, clear soon after.
    Frames(5);
    EXPECT_EQ(Current(), Color::white);
    Frames(3);
    // Reading the colour here needs a live fade: a flash ends by setting the overlay clear, not by
    // destroying the component.
    EXPECT_EQ(Current(), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Fade()->m_FadeTexture->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(CameraFadeTest, FlashIsDrawnAndLeavesNothingOnScreen) {
    ASSERT_TRUE(UseRenderer(32, 18)) << "no headless renderer";
    SceneObject::Create("camera")->AddComponent<Camera>()->backgroundColor = Color::black;
    host->StartRoutine(CameraFade::Flash(Color::white, 0.1f));
    Frames(2);
    // Frame() steps once more before it reads, so this is the third frame, well inside the six
    // that 0.1 s lasts.
    EXPECT_EQ(PixelAt(*Frame(), 16, 9), (Color32{255, 255, 255, 255}));
    Frames(10);
    EXPECT_EQ(PixelAt(*Frame(), 16, 9), (Color32{0, 0, 0, 255}));
}

// Starting a fade and setting a colour share one component as long as it lives. A 0.2 s fade needs
// ten passes, so thirty frames see it gone, and the next call has to build another.
TEST_F(CameraFadeTest, OneComponentServesEveryCallAndANewOneFollowsAFinishedFade) {
    CameraFade::StartAlphaFade(Color::black, true, 0.2f);
    CameraFade::SetScreenOverlayColor(Color::black);
    CameraFade::StartAlphaFade(Color::black, true, 0.2f);
    EXPECT_EQ(CountObjects("CameraFade"), 1);
    Ref<CameraFade> first = Fade();
    Frames(30);
    EXPECT_FALSE(first);
    CameraFade::StartAlphaFade(Color::black, true, 0.2f);
    EXPECT_EQ(CountObjects("CameraFade"), 1);
    Ref<CameraFade> second = Fade();
    EXPECT_TRUE(second);
    // The old Ref stays empty although a new fade now lives under the same name.
    EXPECT_FALSE(first);
}

}  // namespace
