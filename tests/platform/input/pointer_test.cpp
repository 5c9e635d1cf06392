// The primary pointer over frames: pressed, held, released, and transitions spread over frames.
#include <functional>
#include <vector>

#include "tests/platform/input/input_fixture.h"

namespace engine::test {
namespace {

using P = TouchPhase;

// One frame of a case: the input to inject, and what the pointer must look like once that frame
// has run.
struct Step {
    std::function<void(InjectedInputSource&)> inject;  // before the frame
    PointerFrame expect;
};

// A named run of frames on one input service, so each step starts from the state the one before it
// left.
struct PointerCase {
    const char* name;
    std::vector<Step> steps;
};

// For frames without new input, where held state has to last or queued transitions come through.
void Nothing(InjectedInputSource&) {}

// Builds the table once and returns the same one each time. In rows with no touches the phase is
// only a filler: the comparison skips it when both counts are 0, which is why Ended can stand
// there although an absent touch reads as Canceled.
const std::vector<PointerCase>& PointerCases() {
    // In the second-finger case the pointer stays held until the last finger lifts. The first
    // finger's release frame still lists both touches, with touch 0 Ended; a frame later it is
    // gone, the other finger has become touch 0, and its lift releases the pointer.
    static const std::vector<PointerCase> cases = {
        {"press, hold, move, release",
         {
             {[](auto& s) { s.Press(10, 20); }, {true, true, false, 1, P::Began}},
             {Nothing, {false, true, false, 1, P::Stationary}},
             {[](auto& s) { s.Move(15, 20); }, {false, true, false, 1, P::Moved}},
             {[](auto& s) { s.Release(); }, {false, false, true, 1, P::Ended}},
             {Nothing, {false, false, false, 0, P::Ended}},
         }},
        {"a tap queued at once",
         {
             {[](auto& s) { s.Tap(5, 5); }, {true, true, false, 1, P::Began}},
             {Nothing, {false, false, true, 1, P::Ended}},
             {Nothing, {false, false, false, 0, P::Ended}},
         }},
        {"two taps queued at once",
         {
             {[](auto& s) {
                  // Two taps are four transitions of the same pointer, so they need four frames:
                  // press, release, press, release. A fifth frame shows that nothing is left over.
                  s.Tap(5, 5);
                  s.Tap(9, 9);
              },
              {true, true, false, 1, P::Began}},
             {Nothing, {false, false, true, 1, P::Ended}},
             {Nothing, {true, true, false, 1, P::Began}},
             {Nothing, {false, false, true, 1, P::Ended}},
             {Nothing, {false, false, false, 0, P::Ended}},
         }},
        {"a real finger is the primary pointer",
         {
             {[](auto& s) { s.TouchDown(77, 100, 50); }, {true, true, false, 1, P::Began}},
             {[](auto& s) { s.TouchMove(77, 110, 50); }, {false, true, false, 1, P::Moved}},
             {[](auto& s) { s.TouchUp(77); }, {false, false, true, 1, P::Ended}},
             {Nothing, {false, false, false, 0, P::Ended}},
         }},
        {"a canceled finger releases the pointer",
         {
             {[](auto& s) { s.TouchDown(3, 1, 1); }, {true, true, false, 1, P::Began}},
             {[](auto& s) { s.TouchCancel(3); }, {false, false, true, 1, P::Canceled}},
             {Nothing, {false, false, false, 0, P::Ended}},
         }},
        {"a second finger neither presses nor releases the pointer",
         {
             {[](auto& s) { s.TouchDown(1, 0, 0); }, {true, true, false, 1, P::Began}},
             {[](auto& s) { s.TouchDown(2, 5, 5); }, {false, true, false, 2, P::Stationary}},
             {[](auto& s) { s.TouchUp(1); }, {false, true, false, 2, P::Ended}},
             {[](auto& s) { s.TouchUp(2); }, {false, false, true, 1, P::Ended}},
         }},
        {"a release without a press is ignored",
         {
             {[](auto& s) { s.Release(); }, {false, false, false, 0, P::Ended}},
             {[](auto& s) { s.TouchUp(4); }, {false, false, false, 0, P::Ended}},
         }},
        {"the right button is not the primary pointer",
         {
             {[](auto& s) { s.Press(1, 1, 1); }, {false, false, false, 0, P::Ended}},
         }},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// instead of the raw bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the input fixture with the parameter interface, so each case runs with a fresh app and an
// empty input queue.
class PointerSequence : public InputTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerSequence, FramesSeeTheExpectedPointer) {
    const auto& steps = GetParam().steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Input has to go in before the frame that is to see it; the state is then read before the
        // next step changes it.
        steps[i].inject(*inject);
        Frame();
        EXPECT_EQ(Observe(*input), steps[i].expect) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Input, PointerSequence, ::testing::ValuesIn(PointerCases()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so other characters become underscores: "press, hold" turns
                             // into "press__hold". Names must also be unique, so two cases must
                             // still differ after this change.
                             std::string n = info.param.name;
                             for (auto& c : n) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

TEST_F(InputTest, PositionFollowsTheMouseAndTheFirstFinger) {
    inject->Press(30, 40);
    Frame();
    EXPECT_EQ(input->mousePosition(), Vec2(30, 40));
    EXPECT_EQ(input->GetTouch(0).position, Vec2(30, 40));
    inject->Move(35, 38);
    Frame();
    // The change since the last frame: 35-30 = 5 and 38-40 = -2.
    EXPECT_EQ(input->GetTouch(0).deltaPosition, Vec2(5, -2));
    inject->Release();
    // Queued behind the mouse's release, and it presses the same primary pointer again, so it
    // needs a second frame of its own.
    inject->TouchDown(9, 200, 100);
    Frame();  // the release
    Frame();  // the finger
    EXPECT_EQ(input->mousePosition(), Vec2(200, 100));
    // A move and the lift after it fit in one frame, because only transitions of the pointer are
    // held apart.
    inject->TouchMove(9, 210, 90);
    inject->TouchUp(9);
    Frame();
    EXPECT_EQ(input->mousePosition(), Vec2(210, 90)) << "a release reads where the finger left";
    EXPECT_TRUE(input->GetMouseButtonUp(0));
}

TEST_F(InputTest, RightButtonHasItsOwnState) {
    inject->Press(1, 1, 1);
    // The right button spreads its press and release over two frames just as the primary pointer
    // does.
    inject->Release(1);
    Frame();
    EXPECT_TRUE(input->GetMouseButtonDown(1));
    EXPECT_TRUE(input->GetMouseButton(1));
    // Mouse buttons count as keys for this query.
    EXPECT_TRUE(input->anyKeyDown());
    Frame();
    EXPECT_TRUE(input->GetMouseButtonUp(1));
    EXPECT_FALSE(input->GetMouseButton(1));
    // Button numbers outside the range, below or above, simply answer false.
    EXPECT_FALSE(input->GetMouseButton(-1));
    EXPECT_FALSE(input->GetMouseButtonDown(7));
}

// Shows where the queue is cut. The move sits before the release and goes into the press frame;
// the release has to wait, and the text behind it waits too although it has nothing to do with the
// pointer.
TEST_F(InputTest, OnlyTheTransitionWaitsAndWhatFollowsItKeepsItsOrder) {
    inject->Press(0, 0);
    inject->Move(4, 0);
    inject->Release();
    inject->Text("a");  // after the release: must wait with it
    Frame();
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->GetTouch(0).position, Vec2(4, 0))
        << "the move before the release belongs here";
    EXPECT_EQ(input->inputString(), "");
    // Not idle, because the release and the text are still queued; the next frame empties the
    // queue.
    EXPECT_FALSE(input->idle());
    Frame();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_EQ(input->inputString(), "a");
    EXPECT_TRUE(input->idle());
}

TEST_F(InputTest, MouseAndFingerTogetherKeepDistinctFingerIds) {
    inject->Press(10, 10);
    inject->TouchDown(500, 50, 50);
    Frame();
    ASSERT_EQ(input->touchCount(), 2);
    // The source's own id, 500, does not show here. The service gives out small ids, 0 to the
    // mouse and 1 to the finger.
    EXPECT_EQ(input->GetTouch(0).fingerId, 0);
    EXPECT_EQ(input->GetTouch(1).fingerId, 1);
    EXPECT_EQ(input->GetTouch(1).position, Vec2(50, 50));
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    inject->Release();
    Frame();
    // The primary pointer is shared: it counts as released only when neither the mouse nor a
    // finger holds it.
    EXPECT_FALSE(input->GetMouseButtonUp(0)) << "the finger still holds the pointer";
    EXPECT_TRUE(input->GetMouseButton(0));
    inject->TouchUp(500);
    Frame();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
}

TEST_F(InputTest, LiftedFingerIdIsReusedOnlyAfterItsReleaseFrame) {
    inject->TouchDown(1, 0, 0);
    inject->TouchDown(2, 0, 0);
    Frame();
    Frame();
    ASSERT_EQ(input->touchCount(), 2);
    inject->TouchUp(1);
    // The lifted finger is still listed in this frame and keeps id 0; only after it can that id be
    // given out again.
    Frame();
    inject->TouchDown(3, 0, 0);
    Frame();
    ASSERT_EQ(input->touchCount(), 2);
    // Position in the list and finger id are separate things: the older finger has moved to index
    // 0 but keeps id 1. Code that follows a finger over frames must go by the id.
    EXPECT_EQ(input->GetTouch(0).fingerId, 1) << "the finger still down keeps its id";
    EXPECT_EQ(input->GetTouch(1).fingerId, 0) << "the new finger takes the free id";
    EXPECT_EQ(input->GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, MousePresentFollowsTheLatestPointerEvent) {
    Frame();
    EXPECT_FALSE(input->mousePresent()) << "nothing seen yet";
    inject->Move(3, 3);
    Frame();
    EXPECT_TRUE(input->mousePresent());
    inject->TouchDown(1, 5, 5);
    Frame();
    EXPECT_FALSE(input->mousePresent());
    inject->TouchUp(1);
    // Queued after the lift, and it would press the pointer that the lift releases, so it comes
    // through one frame later.
    inject->Press(4, 4);
    Frame();
    EXPECT_FALSE(input->mousePresent()) << "the press waits behind the finger's release";
    Frame();
    EXPECT_TRUE(input->mousePresent());
}

TEST_F(InputTest, OutOfRangeTouchIsADefaultTouch) {
    Frame();
    // Covers an index below the range, the first index with no touches at all, and one well past
    // the end; none of them is an error.
    for (int i : {-1, 0, 3}) {
        Touch t = input->GetTouch(i);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    }
}

// The static accessor must find the instance that the fixture added to its app.
TEST_F(InputTest, CurrentIsTheAppsService) {
    EXPECT_EQ(Input::Current(), input);
}

}  // namespace
}  // namespace engine::test
