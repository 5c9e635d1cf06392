// The waiting indicator: one at a time, gone on Hide, its spinner turning even while paused.
#include "overlay_fixture.h"

using namespace overlays;
using Tavokit::TavoWaiting;

namespace {

using WaitingTest = OverlayFixture;

TEST_F(WaitingTest, ShowingTwiceLeavesExactlyOneIndicator) {
    // Held as a Ref because it turns false once its object is gone, which is what the test asks of
    // the first indicator; a raw pointer could not tell.
    Ref<TavoWaiting> first = TavoWaiting::Show();
    ASSERT_TRUE(first);
    TavoWaiting* second = TavoWaiting::Show();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(TavoWaiting::s_waiting.get(), second);
    // The objects are counted after a frame, which gives removals put off to the end of the frame
    // time to finish.
    Frames(1);
    EXPECT_EQ(CountObjects("TavoWaiting"), 1);
    EXPECT_EQ(app.FindObjectsOfType<TavoWaiting>().size(), 1u);
}

TEST_F(WaitingTest, HideRemovesTheIndicatorAndIsHarmlessWithoutOne) {
    // Hide is tried before any Show and again after the indicator has gone; both must do nothing.
    TavoWaiting::Hide();
    TavoWaiting::Show();
    TavoWaiting::Hide();
    EXPECT_FALSE(TavoWaiting::s_waiting);
    TavoWaiting::Hide();
    Frames(1);
    EXPECT_EQ(CountObjects("TavoWaiting"), 0);
}

TEST_F(WaitingTest, SpinnerTurnsOnRealTimeWhileTheGameIsPaused) {
    TavoWaiting::Show();
    SceneObject* spinner = FindObject("spinner");
    ASSERT_NE(spinner, nullptr);
    // Scaled time stands still from here, so any turn measured below must come from real time.
    Time::SetTimeScale(0);
    Frames(2);
    const float before = spinner->transform()->localEulerAngles().z;
    Frames(10);
    const float after = spinner->transform()->localEulerAngles().z;
    // The absolute difference accepts a turn in either direction.
    EXPECT_GT(std::fabs(after - before), 5.0f);
}

}  // namespace
