// A scroll view moves its content with the finger, stays inside its edges when clamped, springs
// back when elastic, coasts after a fling, and clips what lies outside its viewport.
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_list_reset.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/widget_factory.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

class ScrollView : public UiFixture {
protected:
    // A 200x200 view at the canvas centre over a 200x1000 column of 10 rows, top aligned.
    void SetUp() override {
        view = Box("view", nullptr, {0, 0}, {200, 200});
        scroll = view->AddComponent<ScrollRect>();
        SceneObject* content = CreateUIObject("content", view);
        RectTransform* c = RectOf(content);
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, 1000});
        c->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 10; ++i) {
            Box("row_" + std::to_string(i), content, {0, 0}, {200, 100});
            RectTransform* r = RectOf(content->GetChild(i));
            r->SetAnchors({0.5f, 1}, {0.5f, 1});
            r->SetAnchoredPosition({0, -50.0f - 100.0f * i});
        }
        scroll->content = c;
        scroll->horizontal = false;
        Frames();  // Start adds the viewport's mask
        module->pointerMode = PointerMode::Touch;
    }
    float ContentY() { return scroll->content->anchoredPosition().y; }
    void Drag(float dy, int steps = 4) {
        Vec2 p = Screen(0, 0);
        input->TouchDown(0, p.x, p.y);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            input->TouchMove(0, p.x, p.y - dy * i / steps);  // screen y grows downwards
            Frames();
        }
        input->TouchUp(0);
        Frames();
    }
    SceneObject* view;
    ScrollRect* scroll;
};

TEST_F(ScrollView, DragMovesTheContentWithTheFinger) {
    scroll->inertia = false;
    Drag(120);
    EXPECT_NEAR(ContentY(), 120, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 120.0f / 800.0f, 1e-4f);
}

TEST_F(ScrollView, ClampedStopsAtBothEnds) {
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    Drag(-150);  // pulling down at the top
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    Drag(2000);
    EXPECT_NEAR(ContentY(), 800, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollView, ElasticOverscrollSpringsBack) {
    scroll->inertia = false;
    Drag(-150);
    float stretched = ContentY();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -150);  // the rubber band gives less than the finger moved
    Frames(120);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollView, FlingCoastsAndSlowsDown) {
    scroll->movementType = MovementType::Clamped;
    Drag(200, 4);
    float released = ContentY();
    ASSERT_GT(scroll->velocity().y, 0);
    Frames();
    float afterOne = ContentY();
    Frames();
    float afterTwo = ContentY();
    EXPECT_GT(afterOne, released);
    EXPECT_GT(afterTwo - afterOne, 0);
    EXPECT_LT(afterTwo - afterOne, afterOne - released);
    Frames(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(ContentY(), 800 + 1e-3f);
}

TEST_F(ScrollView, ClipsRowsOutsideTheViewport) {
    EXPECT_NE(view->GetComponent<RectMask2D>(), nullptr);
    // Row 2 sits just below the view (y -250 from the view's centre): present but clipped.
    Vec2 below = Screen(0, -150);
    EXPECT_EQ(HitsAt(below.x, below.y), std::vector<std::string>{});
    Vec2 inside = Screen(0, 50);
    EXPECT_EQ(HitsAt(inside.x, inside.y), (std::vector<std::string>{"row_0", "view"}));
    scroll->SetVerticalNormalizedPosition(0);  // the last rows come into view
    Vec2 top = Screen(0, 50);
    EXPECT_EQ(HitsAt(top.x, top.y), (std::vector<std::string>{"row_8", "view"}));
}

// A list built hidden and shown later (a panel's list) clips from the moment it is shown: it is
// drawn that very frame, before its start step.
TEST_F(ScrollView, AListShownLaterClipsAtOnce) {
    SceneObject* panel = Box("panel", nullptr, {0, 0}, {300, 300});
    panel->SetActive(false);
    ScrollList list = CreateScrollList("late_list", panel, nullptr, {200, 200}, 0);
    panel->SetActive(true);
    const RectMask2D* mask = list.viewport->sceneObject()->GetComponent<RectMask2D>();
    ASSERT_NE(mask, nullptr) << "the viewport has no mask yet";
    EXPECT_TRUE(mask->isActiveAndEnabled());
    Frames();
    std::vector<RectMask2D*> masks;
    list.viewport->sceneObject()->GetComponents(masks);
    EXPECT_EQ(masks.size(), 1u) << "one mask, however the list started";
}

TEST_F(ScrollView, ListResetPutsItBackAtTheTop) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentY(), 600, 1e-3f);
    auto* reset = view->AddComponent<ScrollListReset>();
    EXPECT_NEAR(ContentY(), 0, 1e-3f);  // on enable
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVelocity({0, 500});
    reset->ResetScroll();
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

}  // namespace

namespace {

TEST_F(ScrollView, QueriesReportVisibleRectsAndTheHoldingView) {
    SceneObject* row0 = scroll->content->sceneObject()->GetChild(0);
    SceneObject* row5 = scroll->content->sceneObject()->GetChild(5);
    Rect r;
    ASSERT_TRUE(ScreenRectOf(row0, r));
    EXPECT_EQ(r, (Rect{540, 260, 200, 100}));  // top-left origin
    EXPECT_EQ(VisibleScreenRectOf(row0), (Rect{540, 260, 200, 100}));
    EXPECT_TRUE(VisibleScreenRectOf(row5).empty());
    EXPECT_EQ(ScrollViewHolding(row5), scroll);
    EXPECT_EQ(ScrollViewHolding(view), nullptr);
    scroll->SetVerticalNormalizedPosition(1 - 350.0f / 800.0f);  // row 5 half in view
    EXPECT_EQ(VisibleScreenRectOf(row5), (Rect{540, 410, 200, 50}));
}

}  // namespace
