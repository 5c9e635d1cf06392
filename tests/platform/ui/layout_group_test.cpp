// Layout groups place their active children in rows, columns and grids, and a size fitter
// grows the content to fit them.
#include "platform/ui/layout_group.h"

#include "platform/ui/content_size_fitter.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// Each child's rect relative to the group's top-left corner, y down: x, y, w, h.
std::vector<Rect> ChildRects(SceneObject* group) {
    // The subtractions rely on the corner order lower left, lower right, upper right, upper left.
    // World y points up, so a child's top is subtracted from the group's top: a child 10 below it
    // gets y = 10.
    std::vector<Rect> out;
    RectTransform* g = RectOf(group);
    Vec3 gc[4];
    g->GetWorldCorners(gc);
    for (auto& child : group->children()) {
        // Inactive children leave no gap in the result, so index i means the i-th active child, in
        // hierarchy order.
        if (!child->activeSelf()) continue;
        Vec3 c[4];
        RectOf(child.get())->GetWorldCorners(c);
        out.push_back({c[0].x - gc[3].x, gc[3].y - c[2].y, c[1].x - c[0].x, c[2].y - c[1].y});
    }
    return out;
}

void ExpectPlacement(const std::vector<Rect>& got, const std::vector<Rect>& want) {
    // Must be fatal, because the loop indexes both lists by the length of the first.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "child " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "child " << i;
        EXPECT_NEAR(got[i].width, want[i].width, 1e-3f) << "child " << i;
        EXPECT_NEAR(got[i].height, want[i].height, 1e-3f) << "child " << i;
    }
}

// One arrangement and the rects it should give, in child order. Only the corner, axis, constraint
// and child count vary; sizes and gaps are fixed in the test body.
struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int count;
    std::vector<Rect> expected;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class GridLayout : public UiFixture, public ::testing::WithParamInterface<GridCase> {};

// A 350x300 group, padding 10 all round, 100x80 cells with 10x5 gaps: three columns fit.
TEST_P(GridLayout, PlacesCells) {
    // Padding leaves 350 - 20 = 330 across. Three cells with two gaps need 320 and fit, while a
    // fourth would need 430 and wraps.
    const GridCase& c = GetParam();
    SceneObject* g = CreateUIObject("grid", canvasObject);
    RectOf(g)->SetSizeDelta({350, 300});
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->padding = {10, 10, 10, 10};
    grid->cellSize = {100, 80};
    grid->spacing = {10, 5};
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    // Set for every case, but the flexible one still puts three cells in its first row, so the
    // count matters only under a fixed constraint.
    grid->constraintCount = 2;
    // The boxes start at 10x10 so that a cell the grid failed to resize would show up in the
    // comparison.
    for (int i = 0; i < c.count; ++i) Box("cell" + std::to_string(i), g, {0, 0}, {10, 10});
    Frames();
    ExpectPlacement(ChildRects(g), c.expected);
}

using Corner = GridLayoutGroup::Corner;
using GAxis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;

// The second column starts at 10 + 100 + 10 = 120 and the second row at 10 + 80 + 5 = 95. From the
// upper right, the two-column block keeps its place at the left padding; only the filling order
// within it is mirrored, so the first cell is at 120 and not at the group's right edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::ValuesIn(std::vector<GridCase>{
        {"rows first",
         Corner::UpperLeft,
         GAxis::Horizontal,
         Constraint::Flexible,
         4,
         {{10, 10, 100, 80}, {120, 10, 100, 80}, {230, 10, 100, 80}, {10, 95, 100, 80}}},
        {"two columns",
         Corner::UpperLeft,
         GAxis::Horizontal,
         Constraint::FixedColumnCount,
         3,
         {{10, 10, 100, 80}, {120, 10, 100, 80}, {10, 95, 100, 80}}},
        {"columns first",
         Corner::UpperLeft,
         GAxis::Vertical,
         Constraint::FixedRowCount,
         3,
         {{10, 10, 100, 80}, {10, 95, 100, 80}, {120, 10, 100, 80}}},
        {"from the upper right",
         Corner::UpperRight,
         GAxis::Horizontal,
         Constraint::FixedColumnCount,
         3,
         {{120, 10, 100, 80}, {10, 10, 100, 80}, {120, 95, 100, 80}}},
    }));

TEST_F(UiFixture, HorizontalLayoutRowsChildrenAndSkipsInactiveOnes) {
    SceneObject* g = CreateUIObject("row", canvasObject);
    RectOf(g)->SetSizeDelta({500, 100});
    auto* row = g->AddComponent<HorizontalLayoutGroup>();
    // The expected positions show the order: the first value, 5, is the left padding and the
    // third, 10, is the top.
    row->padding = {5, 0, 10, 0};
    row->spacing = 20;
    Box("a", g, {0, 0}, {100, 50});
    SceneObject* hidden = Box("hidden", g, {0, 0}, {100, 50});
    Box("b", g, {0, 0}, {60, 30});
    hidden->SetActive(false);
    Frames();
    // The hidden box takes neither width nor spacing, so b starts at 5 + 100 + 20 = 125.
    ExpectPlacement(ChildRects(g), {{5, 10, 100, 50}, {125, 10, 60, 30}});

    // Showing a child again re-lays the row without anyone asking.
    hidden->SetActive(true);
    Frames(2);
    // The shown box takes 125 again and pushes b on by 100 + 20, to 245.
    ExpectPlacement(ChildRects(g), {{5, 10, 100, 50}, {125, 10, 100, 50}, {245, 10, 60, 30}});
}

TEST_F(UiFixture, VerticalLayoutCentresAndExpandsWhenAsked) {
    SceneObject* g = CreateUIObject("column", canvasObject);
    RectOf(g)->SetSizeDelta({200, 300});
    auto* col = g->AddComponent<VerticalLayoutGroup>();
    col->childAlignment = TextAnchor::UpperCenter;
    col->spacing = 10;
    // Control and expansion together override the boxes' widths of 50 and 80 with the column's
    // full 200. Heights are not controlled, so 40 and 60 stay and the second box starts at 40 + 10
    // = 50.
    col->childControlWidth = true;
    col->childForceExpandWidth = true;
    Box("a", g, {0, 0}, {50, 40});
    Box("b", g, {0, 0}, {80, 60});
    Frames();
    ExpectPlacement(ChildRects(g), {{0, 0, 200, 40}, {0, 50, 200, 60}});
}

TEST_F(UiFixture, SizeFitterGrowsGridContentWithItsItems) {
    SceneObject* g = CreateUIObject("content", canvasObject);
    RectOf(g)->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height extends the content downwards and leaves
    // its top in place.
    RectOf(g)->SetPivot({0.5f, 1});
    // The anchors span the parent's width, so the delta is relative to it: 1280 - 1280 + 330 =
    // 330.
    RectOf(g)->SetSizeDelta({-1280 + 330, 0});  // 330 wide: three 100-wide cells, gaps 10
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    auto* fitter = g->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Box("item" + std::to_string(i), g, {0, 0}, {10, 10});
    Frames(2);
    // Seven items in three columns fill three rows, with two gaps between them.
    EXPECT_NEAR(RectOf(g)->rect().height, 3 * 100 + 2 * 10, 1e-3f);
    for (int i = 7; i < 10; ++i) Box("item" + std::to_string(i), g, {0, 0}, {10, 10});
    Frames(2);
    // Ten items need a fourth row for the last one, so the height goes from 320 to 430 without any
    // call to the fitter.
    EXPECT_NEAR(RectOf(g)->rect().height, 4 * 100 + 3 * 10, 1e-3f);
}

}  // namespace
