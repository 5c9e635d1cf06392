// The recycle area with the real event system: the highlight, the held object marked while it
// is over the area, the exit taken at the end of the frame, and a release over the area that
// still finds its object marked.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "world/objects/button_recycle_area.h"
#include "world/objects/picking_object_source.h"
#include "world_object_fixture.h"

namespace worldtest {
namespace {

// Stands in for the world manager: holds an object and, like its release step, looks at the
// object's mark when the finger lifts, then lets go of it.
class Holder : public engine::Component, public PickingObjectSource {
public:
    engine::Ref<WorldObject> held;
    int releases = 0;
    bool markedAtRelease = false;

    WorldObject* CurPickingObject() const override { return held.get(); }

protected:
    void Update() override {
        engine::Input* in = engine::Input::Current();
        if (!held || !in || in->touchCount() == 0) return;
        if (in->GetTouch(0).phase != engine::TouchPhase::Ended) return;
        ++releases;
        markedAtRelease = held->IsCollision();
        held = nullptr;
    }
};

class RecycleArea : public WorldObjects {
protected:
    RecycleArea() {
        // 200 by 200 at the lower right: screen pixels 1040..1240 across, 480..680 down. Built
        // as a scene builds it: fields set before the first steps run.
        engine::BuildScope build;
        engine::SceneObject* areaObject = ui::CreateUIObject("recycle_area", canvasObject);
        areaObject->AddComponent<ui::Image>();
        ui::RectOf(areaObject)->SetSizeDelta({200, 200});
        ui::RectOf(areaObject)->SetAnchoredPosition({500, -220});
        highlight = ui::CreateUIObject("highlight", areaObject);
        highlight->AddComponent<ui::Image>()->raycastTarget = false;
        area = areaObject->AddComponent<Button_RecycleArea>();
        area->goHighlight = highlight;
        holder = engine::SceneObject::Create("world_manager")->AddComponent<Holder>();
    }
    void SetUp() override {
        held = MakeObject("0000");
        Frames();
    }

    Button_RecycleArea* area = nullptr;
    engine::SceneObject* highlight = nullptr;
    Holder* holder = nullptr;
    WorldObject* held = nullptr;
};

TEST_F(RecycleArea, TheHighlightStartsHidden) {
    EXPECT_FALSE(highlight->activeSelf());
}

TEST_F(RecycleArea, AHeldObjectIsMarkedWhileOverTheAreaAndFreedAtTheEndOfTheFrameItLeaves) {
    holder->held = held;
    input->TouchDown(1, 400, 300);
    Frames();
    input->TouchMove(1, 1100, 560);
    Frames();
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_TRUE(held->IsCollision());
    EXPECT_EQ(vibrator->pulses().size(), 1u);
    input->TouchMove(1, 600, 560);
    Frames();
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_FALSE(held->IsCollision());
    EXPECT_FALSE(area->coPointerExit);
    input->TouchMove(1, 1100, 560);
    Frames();
    EXPECT_TRUE(held->IsCollision());
    EXPECT_EQ(vibrator->pulses().size(), 2u);
}

TEST_F(RecycleArea, ReleasingOverTheAreaStillFindsTheObjectMarked) {
    holder->held = held;
    input->TouchDown(1, 1100, 560);
    Frames();
    ASSERT_TRUE(held->IsCollision());
    input->TouchUp(1);
    Frames();
    EXPECT_EQ(holder->releases, 1);
    EXPECT_TRUE(holder->markedAtRelease);
    EXPECT_FALSE(highlight->activeSelf());
    // Nothing was held any more by the end of that frame: the exit did nothing.
    EXPECT_TRUE(held->IsCollision());
    EXPECT_FALSE(area->coPointerExit);
}

TEST_F(RecycleArea, ReleasingAFrameAfterLeavingKeepsTheObject) {
    holder->held = held;
    input->TouchDown(1, 1100, 560);
    Frames();
    input->TouchMove(1, 600, 560);
    Frames();
    input->TouchUp(1);
    Frames();
    EXPECT_EQ(holder->releases, 1);
    EXPECT_FALSE(holder->markedAtRelease);
}

TEST_F(RecycleArea, WithNothingHeldOnlyTheHighlightMoves) {
    input->TouchDown(1, 1100, 560);
    Frames();
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_FALSE(held->IsCollision());
    input->TouchMove(1, 600, 560);
    Frames();
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_EQ(vibrator->pulses().size(), 0u);
}

TEST_F(RecycleArea, ALeaveRightAfterALeaveRunsOneExit) {
    holder->held = held;
    held->EventCollsionEnter();
    ui::PointerEventData data;
    area->OnPointerExit(data);
    auto first = area->coPointerExit;
    area->OnPointerExit(data);
    EXPECT_FALSE(first);  // the first pending exit was stopped
    EXPECT_TRUE(area->coPointerExit);
    EXPECT_TRUE(held->IsCollision());  // not before the end of the frame
    Frames();
    EXPECT_FALSE(held->IsCollision());
    EXPECT_FALSE(area->coPointerExit);
}

}  // namespace
}  // namespace worldtest
