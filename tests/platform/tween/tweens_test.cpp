// Tween timing, completion, kill and target lifetime, through the real frame loop.
#include <string>
#include <vector>

#include "tests/platform/tween/tweens_fixture.h"

namespace engine::test {
namespace {

// Half a second is four frames of 1/8 s, so each linear step adds 2 to x and takes 1 from y.
TEST_F(TweensTest, LinearMoveFollowsGameTimeAndCompletesOnceAtTheEndValue) {
    t->SetLocalPosition({0, 0, 0});
    int completions = 0;
    Vec3 atCompletion;
    tweens->LocalMove(t, {8, -4, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
        atCompletion = t->localPosition();
    });
    const float expectX[] = {2, 4, 6};
    for (float x : expectX) {
        Frames(1);
        EXPECT_FLOAT_EQ(t->localPosition().x, x);
        EXPECT_FLOAT_EQ(t->localPosition().y, -x / 2);
        EXPECT_EQ(completions, 0);
    }
    // The fourth frame ends the tween. The position captured inside the callback shows that the
    // end value is written before OnComplete runs.
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(atCompletion, Vec3(8, -4, 0));
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->localPosition(), Vec3(8, -4, 0));
    EXPECT_EQ(tweens->activeCount(), 0u);
}

// Four frames are 0.5 s of real time but 0.25 s of game time at half scale. Both moves go from 0
// to 1 in one second, so x reads directly as the time each tween has seen. SetUpdate(true) selects
// the unscaled clock.
TEST_F(TweensTest, TimeScaleSlowsGameTimeTweensButNotUnscaledOnes) {
    app.time().timeScale = 0.5f;
    auto* other = SceneObject::Create("other")->transform();
    tweens->LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
    tweens->LocalMoveX(other, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Frames(4);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(other->localPosition().x, 0.5f);
}

// The delay uses up exactly two frames and leaves no time over, so the third frame is halfway from
// 2 to 4.
TEST_F(TweensTest, DelayHoldsTheStartValueThenTheTweenRuns) {
    t->SetLocalScale({2, 2, 2});
    tweens->Scale(t, 4.0f, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(t->localScale(), Vec3(2, 2, 2));
    Frames(1);
    EXPECT_EQ(t->localScale(), Vec3(3, 3, 3));
    Frames(1);
    EXPECT_EQ(t->localScale(), Vec3(4, 4, 4));
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds) {
    tweens->LocalMoveX(t, 10, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(1);
    t->SetLocalPosition({6, 0, 0});  // moved by someone else during the delay
    Frames(2);
    // One frame after the delay the move is halfway from 6 to 10. A start value read at creation
    // would have given 5 instead.
    EXPECT_FLOAT_EQ(t->localPosition().x, 8);
}

TEST_F(TweensTest, FromJumpsAtOnceAndHoldsThroughTheDelay) {
    t->SetLocalPosition({5, 5, 5});
    tweens->LocalMove(t, {0, 0, 0}, 0.25f)
        .From(Vec3{1, 1, 1})
        .SetDelay(0.25f)
        .SetEase(Ease::Linear);
    // No frame has run yet, so From itself must have written the position, even though the delay
    // was set after it.
    EXPECT_EQ(t->localPosition(), Vec3(1, 1, 1));
    Frames(2);
    EXPECT_EQ(t->localPosition(), Vec3(1, 1, 1));
    Frames(1);
    EXPECT_EQ(t->localPosition(), Vec3(0.5f, 0.5f, 0.5f));
}

// Each tween lasts a single frame, so it goes straight to its end value and the default ease does
// not matter. ScaleY must also keep the 5 that ScaleX left behind.
TEST_F(TweensTest, AxisScalesLeaveTheOtherAxesAlone) {
    t->SetLocalScale({1, 2, 3});
    tweens->ScaleX(t, 5, 0.125f);
    Frames(1);
    EXPECT_EQ(t->localScale(), Vec3(5, 2, 3));
    tweens->ScaleY(t, 7, 0.125f);
    Frames(1);
    EXPECT_EQ(t->localScale(), Vec3(5, 7, 3));
}

TEST_F(TweensTest, KilledTweenStopsWhereItIsAndDoesNotComplete) {
    bool completed = false;
    tweens->LocalMoveX(t, 8, 0.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    tweens->Scale(t, 3.0f, 0.5f).OnComplete([&] { completed = true; });
    auto* bystander = SceneObject::Create("bystander")->transform();
    tweens->LocalMoveX(bystander, 8, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    // Kill returns how many tweens it removed, here the move and the scale. One frame of four has
    // run, so x stays at 8 / 4 = 2.
    EXPECT_EQ(tweens->Kill(t), 2);
    EXPECT_FALSE(tweens->IsTweening(t));
    Frames(4);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);
    EXPECT_FLOAT_EQ(bystander->localPosition().x, 8) << "other targets keep running";
}

// The tween is still waiting out its five-second delay when it is killed. Completing must
// therefore work on one that has not started, and the callback runs inside Kill, before another
// frame.
TEST_F(TweensTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    int completions = 0;
    tweens->LocalMoveX(t, 8, 1).SetDelay(5).OnComplete([&] { ++completions; });
    Frames(1);
    tweens->Kill(t, true);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8);
    Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, HandleKillAndIsActive) {
    auto handle = tweens->LocalMoveX(t, 8, 1);
    EXPECT_TRUE(handle.IsActive());
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
    // Setters on a dead handle must still return something to chain on, without bringing the tween
    // back.
    handle.SetDelay(1).SetEase(Ease::Linear).Kill();  // a stale handle is harmless
}

// Six more frames go well past the three the tween had left, so a callback that was merely late
// would show up as well.
TEST_F(TweensTest, TweenOfADestroyedTargetIsDroppedSilently) {
    bool completed = false;
    tweens->LocalMove(t, {8, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    Frames(1);
    Destroy(object);
    Frames(6);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens->activeCount(), 0u);
}

// The handle is inactive before any frame runs, so the tween is refused at creation. Chaining
// OnComplete on that handle must still work.
TEST_F(TweensTest, TweenOfAnAlreadyDestroyedTargetIsNeverStarted) {
    Destroy(object);
    auto handle = tweens->Scale(t, 2.0f, 0.5f).OnComplete([] { FAIL() << "no target to finish"; });
    EXPECT_FALSE(handle.IsActive());
    Frames(6);
}

// The callback removes one tween and adds another while the service is in the middle of its frame,
// so the update must tolerate its set of tweens changing under it.
TEST_F(TweensTest, CallbackMayChainAndKill) {
    std::vector<std::string> steps;
    auto* other = SceneObject::Create("other")->transform();
    tweens->LocalMoveX(other, 1, 10);
    tweens->LocalMoveX(t, 1, 0.125f).OnComplete([&] {
        steps.push_back("first");
        tweens->Kill(other);
        // This lambda outlives the callback that creates it. Its reference is to the test's own
        // steps, which lasts until the test ends.
        tweens->LocalMoveX(t, 3, 0.125f).SetEase(Ease::Linear).OnComplete([&] {
            steps.push_back("second");
        });
    });
    Frames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_FALSE(tweens->IsTweening(other));
    // The chained tween lasts one frame, so stepping it in the frame that created it would already
    // have put x at 3.
    EXPECT_FLOAT_EQ(t->localPosition().x, 1) << "the chained tween starts next frame";
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_FLOAT_EQ(t->localPosition().x, 3);
}

// The anchored-position move works on any type with the rect transform's two members.
class FakeRect : public Component {
public:
    Vec2 anchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vec2 p) { pos = p; }
    Vec2 pos{10, 10};
};

// The start value comes from the getter: halfway from (10, 10) to (20, 30) is (15, 20). The
// component itself is the target, so IsTweening is asked about rect and not about the transform.
TEST_F(TweensTest, AnchorPosMovesThroughTheRectsOwnAccessors) {
    auto* rect = object->AddComponent<FakeRect>();
    tweens->AnchorPos(rect, {20, 30}, 0.25f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_EQ(rect->pos, Vec2(15, 20));
    EXPECT_TRUE(tweens->IsTweening(rect));
    Frames(1);
    EXPECT_EQ(rect->pos, Vec2(20, 30));
}

// The punch lasts eight frames. By the formula in the PunchOffset test the offset is 0.75 a
// quarter of the way in, so a 0.5 punch can move x by 0.375, comfortably over the 0.2 asked for.
TEST_F(TweensTest, PunchSwingsAwayAndReturnsExactlyToTheStart) {
    t->SetLocalScale({1, 1, 1});
    tweens->PunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 2, 1);
    float largest = 0;
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        largest = std::max(largest, std::abs(t->localScale().x - 1));
        EXPECT_FLOAT_EQ(t->localScale().z, 1) << "no punch on z";
    }
    EXPECT_GT(largest, 0.2f);
    // The comparison is exact because the (1 - t) factor is zero at the end, whatever rounding the
    // sine leaves.
    Frames(1);
    EXPECT_EQ(t->localScale(), Vec3(1, 1, 1));
}

// Vibrato counts half swings, so 2 means one out and one to the far side. At 0.75 the sine is -1
// and the fade 0.25, giving -0.25; elasticity 0.5 halves that and 0 removes the far side
// altogether.
TEST(PunchOffset, ShapeOfTheSwing) {
    struct Case {
        float t;
        int vibrato;
        float elasticity;
        float expected;
    };
    // sin(pi * vibrato * t) * (1 - t), far-side swings scaled by elasticity.
    const Case cases[] = {
        {0, 2, 1, 0},
        {1, 2, 1, 0},
        {0.25f, 2, 1, 0.75f},
        {0.75f, 2, 1, -0.25f},
        {0.75f, 2, 0.5f, -0.125f},
        {0.75f, 2, 0, 0},
        {0.5f, 1, 1, 0.5f},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(PunchOffset(c.t, c.vibrato, c.elasticity), c.expected, 1e-5f)
            << "t " << c.t << " vibrato " << c.vibrato << " elasticity " << c.elasticity;
    }
}

TEST_F(TweensTest, CurrentIsTheAppsService) {
    EXPECT_EQ(Tweens::Current(), tweens);
}

// Automation waits for moving things to stop; the service says what moves, delays included.
TEST_F(TweensTest, ReportsBusyNamingWhatMovesUntilTheLastTweenEnds) {
    EXPECT_EQ(tweens->BusyReason(), "");
    SceneObject* other = SceneObject::Create("shaker");
    tweens->LocalMove(t, {1, 0, 0}, 0.25f);
    tweens->Scale(t, 2.0f, 0.25f);  // the same object is named once
    // The delay takes four frames and the scale two, so this one ends on frame six while both
    // tweens on mover end on frame two.
    tweens->Scale(other->transform(), 2.0f, 0.25f).SetDelay(0.5f);
    EXPECT_EQ(tweens->BusyReason(), "moving mover, shaker");
    Frames(2);
    EXPECT_EQ(tweens->BusyReason(), "moving shaker") << "waiting out its delay counts";
    Frames(4);
    EXPECT_EQ(tweens->BusyReason(), "");
}

}  // namespace
}  // namespace engine::test
