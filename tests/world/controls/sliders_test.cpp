// The two sliders of the object panel: what the object takes from them, when the town stores
// it, and what a slider shows for the selected object.
#include "tests/world/controls/controls_fixture.h"

namespace controlstest {
namespace {

using Sliders = ObjectControls;

float Rz(WorldObject* o) {
    return o->transform()->localEulerAngles().z;
}

TEST_F(Sliders, RotationMovesInStepsOfFifteenAndStoresTheEngineAngle) {
    struct Case {
        float slider, shownRz, storedRz;
    };
    // Exact halves go to the even step; a negative angle is stored as the engine reports it.
    const Case cases[] = {
        {22.5f, 30, 30}, {37.5f, 30, 30}, {7.5f, 0, 0},    {-22.5f, 330, 330},
        {-7.4f, 0, 0},   {52.6f, 60, 60}, {180, 180, 180},
    };
    WorldObject* obj = Place(1, 1, 90);  // starts apart from every case
    Select(obj);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        Slider(rotation())->SetValue(c.slider);
        EXPECT_NEAR(Rz(obj), c.shownRz, 0.01f);
        rotation()->Store();
        EXPECT_NEAR(Stored(1, "rz").get<float>(), c.storedRz, 0.01f);
    }
}

TEST_F(Sliders, ASelectedObjectShowsItsAngleWithinAHalfTurnEitherWay) {
    struct Case {
        float rz, slider;
    };
    const Case cases[] = {{330, -30}, {30, 30}, {180, 180}, {195, -165}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rz);
        WorldObject* obj = Place(2, 1, c.rz);
        Select(obj);
        EXPECT_NEAR(Slider(rotation())->value(), c.slider, 0.01f);
        EXPECT_NEAR(Rz(obj), c.rz, 0.01f);  // already on a step: unchanged
        engine::Destroy(obj->sceneObject());
    }
}

TEST_F(Sliders, ASelectedScaleOutsideTheRangeIsPulledToItsLimitUnlessTheSliderStandsThere) {
    ui::Slider* slider = Slider(scale());
    struct Case {
        float sliderBefore, objectScale, objectAfter;
    };
    const float lo = slider->minValue(), hi = slider->maxValue();
    const Case cases[] = {
        {1, hi + 3, hi},  // the slider moves to its limit and hands it to the object
        {1, lo / 2, lo},
        {hi, hi + 3, hi + 3},  // it stood there already: no change, no notification
        {1, 1.5f, 1.5f},       // inside the range: taken as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectScale);
        slider->SetValueWithoutNotify(c.sliderBefore);
        WorldObject* obj = Place(3, c.objectScale);
        Select(obj);
        EXPECT_FLOAT_EQ(obj->transform()->localScale().x, c.objectAfter);
        EXPECT_FLOAT_EQ(obj->transform()->localScale().y, c.objectAfter);
        // The record follows at the next store only.
        EXPECT_FLOAT_EQ(Stored(3, "scale").get<float>(), c.objectScale);
        scale()->Store();
        EXPECT_FLOAT_EQ(Stored(3, "scale").get<float>(), c.objectAfter);
        engine::Destroy(obj->sceneObject());
    }
}

TEST_F(Sliders, AFingerDragMovesTheObjectLiveAndStoresOnceWhenLifted) {
    WorldObject* obj = Place(4, 1);
    Select(obj);
    Frames();
    const engine::Rect track = RectOfObject(Slider(scale())->sceneObject());
    const float y = track.center().y;
    input->Press(track.center().x, y);
    Frames();
    input->Move(track.x + track.width * 0.9f, y);
    Frames();
    input->Move(track.xMax() - 2, y);
    Frames();
    const float live = obj->transform()->localScale().x;
    EXPECT_GT(live, 1.5f);
    EXPECT_FLOAT_EQ(live, Slider(scale())->value());
    EXPECT_FLOAT_EQ(Stored(4, "scale").get<float>(), 1);  // nothing stored while dragging
    EXPECT_EQ(EventCount("ACT_Control_Scale"), 0);

    input->Release();
    Frames();
    EXPECT_FLOAT_EQ(Stored(4, "scale").get<float>(), live);
    EXPECT_EQ(EventCount("ACT_Control_Scale"), 1);
    EXPECT_EQ(manager->CurControlObject(), obj);  // pressing the panel keeps the selection
}

TEST_F(Sliders, LiftingAFingerWithNoObjectStoresNothingAndCountsNothing) {
    WorldObject* obj = Place(5, 1);
    const std::string before = StoredText();
    parts.controls->SetControls(nullptr);
    for (UIControlSlider* c :
         {static_cast<UIControlSlider*>(scale()), static_cast<UIControlSlider*>(rotation())}) {
        Slider(c)->SetValue(Slider(c)->maxValue());
        const engine::Vec2 at = Centre(c->sceneObject());
        input->Press(at.x, at.y);
        Frames();
        input->Release();
        Frames();
    }
    EXPECT_EQ(StoredText(), before);
    EXPECT_EQ(EventCount("ACT_Control_Scale") + EventCount("ACT_Control_Rotation"), 0);
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1);
}

TEST_F(Sliders, AHiddenPanelLeavesTheObjectAlone) {
    WorldObject* obj = Place(6, 1);
    Select(obj);
    selectRoot->SetActive(false);
    Slider(scale())->SetValue(Slider(scale())->maxValue());
    Slider(rotation())->SetValue(90);
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1);
    EXPECT_NEAR(Rz(obj), 0, 0.01f);
    // Shown again, the sliders act again.
    selectRoot->SetActive(true);
    Slider(rotation())->SetValue(50);
    EXPECT_NEAR(Rz(obj), 45, 0.01f);
}

}  // namespace
}  // namespace controlstest
