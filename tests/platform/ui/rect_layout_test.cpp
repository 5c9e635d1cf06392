// Anchors, pivots and sizes place rects where a layout made for 1280x720 expects them, at the
// reference screen and on a taller one, and keep doing so as parents change.
#include <cmath>

#include "ui_fixture.h"

using namespace uitest;

namespace {

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect at1280x720;  // canvas units from the canvas's lower-left corner
    Rect at1280x960;
};

void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

const AnchorCase kAnchorCases[] = {
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {590, 335, 100, 50},
     {590, 455, 100, 50}},
    {"centre offset",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {30, -20},
     {100, 50},
     {620, 315, 100, 50},
     {620, 435, 100, 50}},
    {"stretch with margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -20},
     {10, 10, 1260, 700},
     {10, 10, 1260, 940}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {10, -10},
     {100, 40},
     {10, 670, 100, 40},
     {10, 910, 100, 40}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     {-5, 5},
     {50, 50},
     {1225, 5, 50, 50},
     {1225, 5, 50, 50}},
    {"top strip",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 80},
     {0, 640, 1280, 80},
     {0, 880, 1280, 80}},
    {"left half, pivot off-centre",
     {0, 0},
     {0.5f, 1},
     {0.25f, 0.75f},
     {4, 6},
     {-8, -12},
     {6, 15, 632, 708},
     {6, 15, 632, 948}},
};

class AnchorLayout : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {
protected:
    // The object's screen rect (lower-left origin) divided by the canvas scale.
    Rect CanvasRect(SceneObject* o) {
        Vec3 c[4];
        RectOf(o)->GetWorldCorners(c);
        float s = canvas->scaleFactor();
        return {c[0].x / s, c[0].y / s, (c[2].x - c[0].x) / s, (c[2].y - c[0].y) / s};
    }
};

void ExpectRectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_P(AnchorLayout, PlacesTheRectAtTwoScreenSizes) {
    const AnchorCase& c = GetParam();
    SceneObject* o = CreateUIObject("box", canvasObject);
    RectTransform* rt = RectOf(o);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    UiSystem::Current().Update();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectRectNear(CanvasRect(o), c.at1280x720);

    // Half as wide and two thirds as tall: matching the width halves the scale and the canvas
    // grows to 1280x960 units.
    Screen::SetSize(640, 480);
    UiSystem::Current().Update();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectRectNear(CanvasRect(o), c.at1280x960);
    // The anchored position and size delta are what the layout asked for, unchanged.
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    EXPECT_EQ(rt->sizeDelta(), c.sizeDelta);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchorLayout, ::testing::ValuesIn(kAnchorCases));

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, NestedStretchFollowsAGrandparentResize) {
    SceneObject* panel = CreateUIObject("panel", canvasObject);
    RectOf(panel)->SetAnchors({0, 0}, {1, 1});
    RectOf(panel)->SetSizeDelta({-100, -100});
    SceneObject* inner = CreateUIObject("inner", panel);
    RectOf(inner)->SetAnchors({0.5f, 0}, {1, 0.5f});
    RectOf(inner)->SetSizeDelta({0, 0});
    UiSystem::Current().Update();
    EXPECT_EQ(RectOf(inner)->rect().size(), (Vec2{590, 310}));

    Screen::SetSize(1280, 960);  // the canvas is 1280x960 units at scale 1
    UiSystem::Current().Update();
    EXPECT_EQ(RectOf(panel)->rect().size(), (Vec2{1180, 860}));
    EXPECT_EQ(RectOf(inner)->rect().size(), (Vec2{590, 430}));
    Vec3 c[4];
    RectOf(inner)->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 640, 1e-3f);  // the panel's horizontal middle
    EXPECT_NEAR(c[0].y, 50, 1e-3f);   // the panel's bottom edge
}

TEST_F(RectTransformTest, OffsetsAndSizeWithAnchorsAgree) {
    SceneObject* o = CreateUIObject("box", canvasObject);
    RectTransform* rt = RectOf(o);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetOffsetMin({20, 10});
    rt->SetOffsetMax({-30, 60});
    EXPECT_EQ(rt->rect().size(), (Vec2{1230, 50}));
    EXPECT_NEAR(rt->offsetMin().x, 20, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().y, 10, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().x, -30, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, 60, 1e-3f);

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(rt->rect().width, 400);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 400 - 1280);
}

TEST_F(RectTransformTest, RotationAndScaleTurnAboutThePivot) {
    SceneObject* o = CreateUIObject("box", canvasObject);
    RectTransform* rt = RectOf(o);
    rt->SetSizeDelta({100, 40});
    rt->SetPivot({0, 0});  // turn about the lower-left corner
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalEulerAngles({0, 0, 90});
    rt->SetLocalScale({2, 1, 1});
    Vec3 c[4];
    rt->GetWorldCorners(c);
    // The lower-left corner stays on the canvas centre; the long side now points up.
    EXPECT_NEAR(c[0].x, 640, 1e-3f);
    EXPECT_NEAR(c[0].y, 360, 1e-3f);
    EXPECT_NEAR(c[1].x, 640, 1e-3f);
    EXPECT_NEAR(c[1].y, 560, 1e-3f);
    EXPECT_NEAR(c[3].x, 600, 1e-3f);
    EXPECT_NEAR(c[3].y, 360, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
    SceneObject* a = Box("a", nullptr, {-200, 0}, {300, 300});
    SceneObject* b = Box("b", nullptr, {200, 100}, {300, 300});
    SceneObject* child = Box("child", a, {10, 20}, {50, 50});
    Vec3 before = RectOf(child)->position();
    child->SetParent(b);
    EXPECT_NEAR(RectOf(child)->position().x, before.x, 1e-3f);
    EXPECT_NEAR(RectOf(child)->position().y, before.y, 1e-3f);
    EXPECT_NEAR(RectOf(child)->anchoredPosition().x, 10 - 400, 1e-3f);
    EXPECT_NEAR(RectOf(child)->anchoredPosition().y, 20 - 100, 1e-3f);
}

struct ScaleCase {
    const char* name;
    ScreenMatchMode match;
    float weight;
    Vec2 screen;
    float expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, MatchesTheReference) {
    const ScaleCase& c = GetParam();
    ScalerSettings s;
    s.match = c.match;
    s.matchWidthOrHeight = c.weight;
    EXPECT_NEAR(CanvasScaleFor(s, c.screen), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScale,
    ::testing::ValuesIn(std::vector<ScaleCase>{
        {"reference", ScreenMatchMode::MatchWidthOrHeight, 0, {1280, 720}, 1},
        {"double", ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2560, 1440}, 2},
        {"tall, width", ScreenMatchMode::MatchWidthOrHeight, 0, {1280, 1440}, 1},
        {"tall, height", ScreenMatchMode::MatchWidthOrHeight, 1, {1280, 1440}, 2},
        {"tall, halfway is a log blend",
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {1280, 1440},
         std::sqrt(2.0f)},
        {"wide and short cancel out", ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2560, 360}, 1},
        {"expand takes the smaller", ScreenMatchMode::Expand, 0, {2560, 720}, 1},
        {"shrink takes the larger", ScreenMatchMode::Shrink, 0, {2560, 720}, 2},
        {"empty screen", ScreenMatchMode::MatchWidthOrHeight, 0, {0, 0}, 1},
    }));

}  // namespace
