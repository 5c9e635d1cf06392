// The animated part's reactions: scale punches, the mirror turn, shrinking over the recycle
// area with its vibration, and how they interrupt one another.
#include <gtest/gtest.h>

#include <algorithm>

#include "world_object_fixture.h"

namespace worldtest {
namespace {

using Reactions = WorldObjects;

// The tests call the reactions directly on an object and sample the animated part's scale and
// mirror angle as frames pass. Pick and click punches stretch y alone, while a flip also punches
// x, which lets a test tell which punch is running. Marks, mirror turns and vibration take effect
// within the call; scale changes need frames to play out.
TEST_F(Reactions, PunchesRiseToTheirHeightAndSnapBackAfterATenthOfASecond) {
    struct Case {
        const char* what;
        void (CollisionBase::*reaction)();
        float height;
    };
    const Case cases[] = {
        {"pick", &CollisionBase::EventPicing, 1.1f},
        {"light pick", &CollisionBase::EventPicking, 1.05f},
        {"click", &CollisionBase::EventClick, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldObject* o = MakeObject("0000");
        (o->*c.reaction)();
        float highest = 0;
        for (int frame = 0; frame < 5; ++frame) {
            Frames();
            highest = std::max(highest, AnimScale(o).y);
            EXPECT_EQ(AnimScale(o).x, 1.f);
        }
        // Frames need not land on the peak, so half the rise is enough: above 1.05 for a pick that
        // peaks at 1.1. The upper bound allows just float rounding.
        EXPECT_GT(highest, 1.f + (c.height - 1.f) * 0.5f);
        EXPECT_LE(highest, c.height + 1e-4f);
        Seconds(0.1);
        EXPECT_EQ(AnimScale(o), engine::Vec3(1, 1, 1));
        engine::Destroy(o->sceneObject());
    }
}

TEST_F(Reactions, FlippingTwiceTurnsBackAndAStoredMirrorUnmirrorsInOne) {
    WorldObject* o = MakeObject("0000");
    o->EventFlip();
    // No frame has passed, so the turn itself is immediate and not animated.
    EXPECT_NEAR(MirrorAngle(o), 180, 1e-3);
    o->EventFlip();
    EXPECT_NEAR(MirrorAngle(o), 0, 1e-3);

    WorldObject* loaded = MakeObject("0001");
    loaded->m_rtAnmation->SetLocalEulerAngles({0, 180, 0});  // as a stored ry of 180 loads
    // The angle was set by hand, without an earlier flip. Reaching 0 shows that the flip goes by
    // the present angle; a separate flag starting at unmirrored would give 180 again.
    loaded->EventFlip();
    EXPECT_NEAR(MirrorAngle(loaded), 0, 1e-3);
    Seconds(0.1);
    EXPECT_EQ(AnimScale(loaded), engine::Vec3(1, 1, 1));
}

TEST_F(Reactions, APickDuringAFlipPunchStopsItKeepsTheMirrorAndPunches) {
    WorldObject* o = MakeObject("0000");
    o->EventFlip();
    Frames(2);
    ASSERT_GT(AnimScale(o).x, 1.f);
    o->EventPicing();
    // Read before any frame runs: the pick puts x back to 1 itself instead of letting the flip
    // punch finish.
    EXPECT_EQ(AnimScale(o).x, 1.f);
    EXPECT_NEAR(MirrorAngle(o), 180, 1e-3);
    Frames(2);
    EXPECT_EQ(AnimScale(o).x, 1.f);  // the flip punch is gone
    EXPECT_GT(AnimScale(o).y, 1.f);
    Seconds(0.1);
    EXPECT_EQ(AnimScale(o), engine::Vec3(1, 1, 1));
    EXPECT_NEAR(MirrorAngle(o), 180, 1e-3);
}

TEST_F(Reactions, OverTheAreaItShrinksAwayAndVibratesOnceWhenTheSwitchIsOn) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        SaveUserData::Instance()->m_setting_vibration = vibration;
        // The vibrator serves both rounds, so pulses are counted from this round's start.
        const size_t pulsesBefore = vibrator->pulses().size();
        WorldObject* o = MakeObject("0000");
        o->EventCollsionEnter();
        EXPECT_TRUE(o->IsCollision());
        Seconds(0.1);
        EXPECT_EQ(AnimScale(o), engine::Vec3(0, 0, 0));
        o->EventCollsionEnter();  // already over it: no second shrink, no second pulse
        Frames();
        EXPECT_EQ(AnimScale(o), engine::Vec3(0, 0, 0));
        ASSERT_EQ(vibrator->pulses().size(), pulsesBefore + (vibration ? 1 : 0));
        if (vibration) {
            EXPECT_EQ(vibrator->pulses().back().milliseconds, 10);
        }

        o->EventCollsionExit();
        EXPECT_FALSE(o->IsCollision());
        Seconds(0.1);
        EXPECT_EQ(AnimScale(o), engine::Vec3(1, 1, 1));
        o->EventCollsionExit();  // not over it: nothing happens
        EXPECT_FALSE(o->IsCollision());

        o->EventCollsionEnter();  // on again: vibrates again
        // The exit re-armed the vibration, so a second entry adds one more pulse, at once.
        EXPECT_EQ(vibrator->pulses().size(), pulsesBefore + (vibration ? 2 : 0));
        engine::Destroy(o->sceneObject());
        Frames();
    }
}

TEST_F(Reactions, SizeAndCentreGoToTheirRectangles) {
    WorldObject* o = MakeObject("0000");
    o->SetCollsionSize({64, 32});
    // The size becomes the trigger's scale, with z left at 0, whereas the centre moves the root's
    // anchored position.
    EXPECT_EQ(o->m_rtTrigger->localScale(), engine::Vec3(64, 32, 0));
    o->SetCenterPosition({-120, 45});
    EXPECT_EQ(o->m_rtRoot->anchoredPosition(), engine::Vec2(-120, 45));
}

}  // namespace
}  // namespace worldtest
