// Anchors, pivots and sizes place rects where a layout made for 1280x720 expects them, at the
// reference screen and on a taller one, and keep doing so as parents change.
#include <cmath>
#include <functional>

#include "ui_fixture.h"

using namespace uitest;

namespace {

// Size is the anchor span times the canvas size plus sizeDelta. The lower-left corner is the point
// at pivot between the anchors, plus anchoredPosition, minus pivot times size. The top strip is
// thus 1280 + 0 wide and 0 + 80 high, with its bottom at 720 - 80 = 640.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect at1280x720;  // canvas units from the canvas's lower-left corner
    Rect at1280x960;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; with it a failing case is shown by name and not as raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

// The last row uses every term at once. Across, 0.25 * 640 + 4 - 0.25 * 632 = 6; up, 0.75 * 720 +
// 6 - 0.75 * 708 = 15. On the taller canvas the height is 960 - 12 = 948 and y is 720 + 6 - 711 =
// 15 again.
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
        // The corners run counterclockwise from the lower left, so 0 and 2 are opposite and give
        // the whole rect as long as the object is not rotated.
        RectOf(o)->GetWorldCorners(c);
        // World corners are in pixels here: at scale 0.5 a box of 100 units spans 50 pixels, and
        // dividing by the scale gives 100 again, so both screens are compared in canvas units.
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
    // A new screen size is followed by an update before anything is read. The centred box then
    // moves from y 360 - 25 = 335 to 480 - 25 = 455, while its x and size stay put.
    UiSystem::Current().Update();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectRectNear(CanvasRect(o), c.at1280x960);
    // The anchored position and size delta are what the layout asked for, unchanged.
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    EXPECT_EQ(rt->sizeDelta(), c.sizeDelta);
}

// No name generator is passed, so these tests are numbered by row; the rows' names hold spaces and
// commas, which GoogleTest does not accept in a test name.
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
    // The panel is 1280 - 100 = 1180 by 720 - 100 = 620, and the inner rect takes half of each.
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
    // offsetMin is the lower-left corner measured from anchorMin, and offsetMax the upper-right
    // corner measured from anchorMax. So the width is 1280 - 20 - 30 = 1230 and the height 60 - 10
    // = 50.
    rt->SetOffsetMin({20, 10});
    rt->SetOffsetMax({-30, 60});
    EXPECT_EQ(rt->rect().size(), (Vec2{1230, 50}));
    EXPECT_NEAR(rt->offsetMin().x, 20, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().y, 10, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().x, -30, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, 60, 1e-3f);

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(rt->rect().width, 400);
    // Between stretched anchors sizeDelta holds the difference from the anchor span, here -880,
    // and not the width itself.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 400 - 1280);
}

// The placement helpers: each case puts a box into a parent that is not at the canvas origin
// and checks where it lands, then again after the parent grows, so the anchors are right too.
struct PlacementCase {
    const char* name;
    // Runs once, on a fresh box. It is not run again when the parent grows, so the second rect
    // depends on the anchors it chose.
    std::function<void(RectTransform*)> place;
    Rect inParent;       // parent-local, the parent's lower-left corner at (0, 0)
    Rect inGrownParent;  // after the parent grows from 400x200 to 600x300
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class Placement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

// The parent's lower-left corner starts at (490, 230) and moves to (390, 180) when it grows about
// its centre, so a helper that worked from the canvas would miss.
TEST_P(Placement, PutsTheRectWhereItSays) {
    const PlacementCase& c = GetParam();
    SceneObject* parent = CreateUIObject("parent", canvasObject);
    RectOf(parent)->SetSizeDelta({400, 200});
    RectOf(parent)->SetAnchoredPosition({50, -30});
    SceneObject* box = CreateUIObject("box", parent);
    c.place(RectOf(box));
    // Taking the parent's corner away keeps its own movement out of the result. The scale is 1 on
    // the fixture's screen, so pixels equal canvas units.
    auto local = [&] {
        Vec3 p[4], b[4];
        RectOf(parent)->GetWorldCorners(p);
        RectOf(box)->GetWorldCorners(b);
        return Rect{b[0].x - p[0].x, b[0].y - p[0].y, b[2].x - b[0].x, b[2].y - b[0].y};
    };
    ExpectRectNear(local(), c.inParent);
    RectOf(parent)->SetSizeDelta({600, 300});
    ExpectRectNear(local(), c.inGrownParent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{"fill",
                                    [](RectTransform* rt) { rt->Fill(); },
                                    {0, 0, 400, 200},
                                    {0, 0, 600, 300}},
                      PlacementCase{"fill_with_uneven_insets",
                                    [](RectTransform* rt) {
                                        // The insets go left, bottom, right, top: the width is 400
                                        // - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
                                        rt->Fill({10, 20, 30, 40});
                                    },
                                    {10, 20, 360, 140},
                                    {10, 20, 560, 240}},
                      PlacementCase{"fill_with_even_insets",
                                    [](RectTransform* rt) { rt->Fill(Insets::All(8)); },
                                    {8, 8, 384, 184},
                                    {8, 8, 584, 284}},
                      PlacementCase{"place_from_the_centre",
                                    [](RectTransform* rt) {
                                        rt->Place({30, -20}, {100, 50});
                                    },
                                    {180, 55, 100, 50},
                                    {280, 105, 100, 50}},
                      PlacementCase{"place_from_the_top_edge",
                                    [](RectTransform* rt) {
                                        rt->Place({0.5f, 1}, {0, -40}, {100, 50});
                                    },
                                    {150, 135, 100, 50},
                                    {250, 235, 100, 50}},
                      PlacementCase{"place_by_the_right_pivot",
                                    [](RectTransform* rt) {
                                        // The last argument is the pivot. Anchor and pivot are
                                        // both at the middle of the right edge, so x is 400 - 24 -
                                        // 100 = 276.
                                        rt->Place({1, 0.5f}, {-24, 0}, {100, 50}, {1, 0.5f});
                                    },
                                    {276, 75, 100, 50},
                                    {476, 125, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, RotationAndScaleTurnAboutThePivot) {
    SceneObject* o = CreateUIObject("box", canvasObject);
    RectTransform* rt = RectOf(o);
    rt->SetSizeDelta({100, 40});
    rt->SetPivot({0, 0});  // turn about the lower-left corner
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalEulerAngles({0, 0, 90});
    // Scale acts along the box's own axes before the turn: the side of 100 becomes 200 and then
    // points up, while the side of 40 keeps its length and points left. So corner 1, the box's own
    // lower right, ends at y 360 + 200 = 560, and corner 3, its upper left, at x 640 - 40 = 600.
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
    // The parents' centres differ by (400, 100), so the position relative to the parent shifts by
    // the opposite amount: (10, 20) becomes (-390, -80).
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

// The width and height ratios are blended as logarithms. The halfway case has ratios 1 and 2,
// which gives 2^0.5 = 1.414 and not the mean 1.5; the wide and short one has 2 and 0.5, whose logs
// cancel to a scale of 1. An empty screen must give 1, where the ratios alone would give 0.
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
