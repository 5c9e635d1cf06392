// A placed object's parts: what the creation step finds, what a picture sets, the outline and
// the invisible hit-test image.
#include <gtest/gtest.h>

#include "world_object_fixture.h"

namespace worldtest {
namespace {

TEST_F(WorldObjects, StartsWithoutPictureUnpickableAndFindsItsRelay) {
    WorldObject* o = MakeObject("0000");
    EXPECT_FALSE(o->UsingCollision());
    EXPECT_FALSE(o->IsCollision());
    // MakeObject leaves this field alone, so a value here was found by the creation step. The
    // assert stops the test before the next line would follow a null pointer.
    ASSERT_TRUE(o->m_event_trigger);
    EXPECT_EQ(o->m_event_trigger->sceneObject()->name(), "trigger");
}

TEST_F(WorldObjects, APictureSizesTheImageTheTriggerAreaAndThePixelTest) {
    struct Case {
        int w, h;
    };
    // Unequal sides show up a swap of width and height, and the 1 pixel width tries a very thin
    // picture.
    for (Case c : {Case{40, 20}, Case{1, 300}, Case{256, 256}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        WorldObject* o = MakeObject("0000");
        // Switched on first, so that the disabled outline checked below is the work of InitObject
        // and not just the starting state.
        o->ShowOutline();
        o->InitObject(Picture("bus", c.w, c.h));
        EXPECT_EQ(o->m_object_img->sprite->name(), "bus");
        EXPECT_EQ(o->m_rt_img.get(), ui::RectOf(o->m_object_img.get()));
        EXPECT_EQ(o->m_rt_img->sizeDelta(), engine::Vec2(float(c.w), float(c.h)));
        EXPECT_EQ(o->width, float(c.w));
        EXPECT_EQ(o->height, float(c.h));
        EXPECT_EQ(o->m_rtTrigger->localScale(), engine::Vec3(float(c.w), float(c.h), 0));
        EXPECT_FALSE(o->m_object_outline->enabled());
        // Each case starts again from a new object, with no size or outline left over from the
        // last.
        engine::Destroy(o->sceneObject());
    }
}

TEST_F(WorldObjects, NoPictureChangesNothing) {
    WorldObject* o = MakeObject("0000");
    o->InitObject(Picture("bench", 30, 10));
    o->ShowOutline();
    // A null picture returns the object untouched, outline included, whereas a real picture would
    // have hidden the outline.
    o->InitObject(nullptr);
    EXPECT_EQ(o->m_object_img->sprite->name(), "bench");
    EXPECT_EQ(o->width, 30.f);
    EXPECT_TRUE(o->m_object_outline->enabled());
}

TEST_F(WorldObjects, TheOutlineFollowsShowAndHide) {
    WorldObject* o = MakeObject("0000");
    o->ShowOutline();
    EXPECT_TRUE(o->m_object_outline->enabled());
    o->HideOutline();
    EXPECT_FALSE(o->m_object_outline->enabled());
}

TEST_F(WorldObjects, TheHitTestImageIsInvisibleButStillHit) {
    WorldObject* o = MakeObject("0000", {100, 0});
    o->InitObject(Picture("bus", 80, 80));
    // The image is made invisible during the first frame, not in the creation step, so the colour
    // can be checked only after it.
    Frames();
    auto* hit = o->m_rtAnmation->Find("hit")->GetComponent<ui::Image>();
    ASSERT_NE(hit, nullptr);
    // Only the alpha drops to 0. The red channel stays at 1, so the colour itself is kept.
    EXPECT_EQ(hit->color.a, 0.f);
    EXPECT_EQ(hit->color.r, 1.f);
    std::vector<std::string> names;
    // The picture may be hit at the same point, so all names are gathered and the check asks for
    // presence, not for first place.
    for (auto& h : eventSystem->RaycastAll(engine::Vec2{740, 360}))
        names.push_back(h.object->name());
    EXPECT_NE(std::find(names.begin(), names.end(), "hit"), names.end());
    EXPECT_EQ(o->m_rtAnmation->Find("hit")->GetComponent<PickingWorldObject>()->m_world_obj.get(),
              o);
}

TEST_F(WorldObjects, AConfiguredHitTestImageIsTheOneMadeInvisible) {
    WorldObject* o = MakeObject("0000");
    engine::SceneObject* other = ui::CreateUIObject("other", o->sceneObject());
    auto* otherImg = other->AddComponent<ui::Image>();
    auto* picking = o->m_rtAnmation->Find("hit")->GetComponent<PickingWorldObject>();
    // Set after creation but before the first frame, which is still early enough. The component's
    // own image serves only when this field is empty, and so keeps its alpha of 1.
    picking->m_img = otherImg;
    Frames();
    EXPECT_EQ(otherImg->color.a, 0.f);
    EXPECT_EQ(o->m_rtAnmation->Find("hit")->GetComponent<ui::Image>()->color.a, 1.f);
}

}  // namespace
}  // namespace worldtest
