// Injected mouse and finger input becomes pointer notifications on the right objects, in the
// right order, under the hover, click and drag rules.
#include "event_recorder.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

using Log = std::vector<std::string>;

class PointerEvents : public UiFixture {
protected:
    EventRecorder* Record(SceneObject* o) {
        auto* r = o->AddComponent<EventRecorder>();
        r->log = &log;
        return r;
    }
    // Two buttons side by side: a on the left, b on the right.
    void SetUp() override {
        a = Box("a", nullptr, {-100, 0}, {100, 100});
        b = Box("b", nullptr, {100, 0}, {100, 100});
        Record(a);
        Record(b);
    }
    Vec2 A() const { return Screen(-100, 0); }
    Vec2 B() const { return Screen(100, 0); }
    Vec2 Nowhere() const { return Screen(0, 300); }

    Log log;
    SceneObject *a, *b;
};

struct TapCase {
    const char* name;
    bool finger;
    Log expected;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class Tap : public PointerEvents, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Tap, GivesDownUpClickOnTheSameObject) {
    const TapCase& c = GetParam();
    // Fingers are what the module assumes until a mouse shows itself by moving.
    module->pointerMode = c.finger ? PointerMode::Auto : PointerMode::Mouse;
    if (c.finger) {
        input->TouchDown(7, A().x, A().y);
        input->TouchUp(7);
    } else {
        input->Tap(A().x, A().y);
    }
    Frames(3);
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tap,
    ::testing::ValuesIn(std::vector<TapCase>{
        // A finger hovers only while it is down.
        {"finger", true, {"a:enter", "a:down", "a:up", "a:click", "a:exit"}},
        // A mouse that arrives with the press keeps hovering after the release.
        {"mouse", false, {"a:enter", "a:down", "a:up", "a:click"}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEvents, ReleasedOverAnotherObjectDropsThereWithoutAClick) {
    module->pointerMode = PointerMode::Mouse;
    input->Press(A().x, A().y);
    Frames();
    input->Release();  // no move at all: a click
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click"}));

    log.clear();
    input->Press(A().x, A().y);
    Frames();
    input->Move(B().x, B().y);
    Frames();
    input->Release();
    Frames();
    // The press went to a and lets go there; b never saw a press, so nothing clicks.
    EXPECT_EQ(log, (Log{"a:down", "a:exit", "b:enter", "a:begin-drag", "a:drag", "a:up", "b:drop",
                        "a:end-drag"}));
}

TEST_F(PointerEvents, MovingPastTheThresholdStartsADragAndGivesNoClick) {
    module->pointerMode = PointerMode::Mouse;
    Vec2 p = A();
    input->Press(p.x, p.y);
    Frames();
    input->Move(p.x + 9, p.y);  // inside the 10-pixel threshold: no drag yet
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:down"}));
    input->Move(p.x + 20, p.y);
    Frames();
    input->Move(p.x + 30, p.y);
    Frames();
    input->Release();
    Frames();
    EXPECT_EQ(log,
              (Log{"a:enter", "a:down", "a:begin-drag", "a:drag", "a:up", "a:drop", "a:end-drag"}));
    EXPECT_TRUE(a->GetComponent<EventRecorder>()->draggingSeenInDrag);
}

TEST_F(PointerEvents, SmallWobbleUnderTheThresholdStillClicks) {
    module->pointerMode = PointerMode::Mouse;
    Vec2 p = A();
    input->Press(p.x, p.y);
    Frames();
    input->Move(p.x + 6, p.y + 6);  // 8.5 pixels away
    Frames();
    input->Release();
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click"}));
}

TEST_F(PointerEvents, ThresholdIsTheEventSystemsSetting) {
    module->pointerMode = PointerMode::Mouse;
    eventSystem->pixelDragThreshold = 40;
    Vec2 p = A();
    input->Press(p.x, p.y);
    Frames();
    input->Move(p.x + 30, p.y);
    Frames();
    input->Release();
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click"}));
}

TEST_F(PointerEvents, HandlerOnAnAncestorTakesTheEvents) {
    SceneObject* parent = Box("parent", nullptr, {0, -250}, {300, 150});
    Record(parent);
    SceneObject* label = Box("label", parent, {0, 0}, {100, 50});  // no handler of its own
    SceneObject* nested = Box("nested", label, {0, 0}, {20, 20});
    (void)nested;
    Vec2 p = Screen(0, -250);
    module->pointerMode = PointerMode::Touch;
    input->TouchDown(1, p.x, p.y);
    input->TouchUp(1);
    Frames(3);
    EXPECT_EQ(log,
              (Log{"parent:enter", "parent:down", "parent:up", "parent:click", "parent:exit"}));
}

TEST_F(PointerEvents, NearestAncestorWinsOverFartherOnes) {
    SceneObject* outer = Box("outer", nullptr, {0, -250}, {300, 150});
    SceneObject* inner = Box("inner", outer, {0, 0}, {200, 100});
    SceneObject* leaf = Box("leaf", inner, {0, 0}, {50, 50});
    Record(outer);
    Record(inner);
    (void)leaf;
    Vec2 p = Screen(0, -250);
    module->pointerMode = PointerMode::Mouse;
    input->Move(p.x, p.y);
    Frames();
    input->Press(p.x, p.y);
    Frames();
    input->Release();
    Frames();
    // Hover reaches every ancestor; down, up and click only the nearest taker.
    EXPECT_EQ(log, (Log{"inner:enter", "outer:enter", "inner:down", "inner:up", "inner:click"}));
}

TEST_F(PointerEvents, MouseHoverFollowsMovesWithoutAPress) {
    input->Move(A().x, A().y);
    Frames();
    input->Move(B().x, B().y);
    Frames();
    input->Move(Nowhere().x, Nowhere().y);
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:exit", "b:enter", "b:exit"}));
    EXPECT_FALSE(module->usingTouches());
}

TEST_F(PointerEvents, FingerHoverStartsWithPressAndEndsWithRelease) {
    input->TouchDown(3, A().x, A().y);
    Frames();
    input->TouchMove(3, B().x, B().y);
    Frames();
    input->TouchUp(3);
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:exit", "b:enter", "a:begin-drag", "a:drag", "a:up",
                        "b:drop", "a:end-drag", "b:exit"}));
    EXPECT_TRUE(module->usingTouches());
}

TEST_F(PointerEvents, EnterAndExitKeepFlowingDuringADrag) {
    // A drop target in front of the draggable's path.
    SceneObject* target = Box("target", nullptr, {0, -250}, {100, 100});
    auto* hover = target->AddComponent<HoverRecorder>();
    hover->log = &log;
    module->pointerMode = PointerMode::Touch;
    Vec2 from = A(), to = Screen(0, -250);
    input->TouchDown(0, from.x, from.y);
    Frames();
    for (int i = 1; i <= 4; ++i) {
        input->TouchMove(0, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        Frames();
    }
    input->TouchUp(0);
    Frames();
    // The finger leaves a on its first step and reaches the target mid-drag.
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:exit", "a:begin-drag", "a:drag", "target:enter",
                        "a:drag", "a:up", "a:end-drag", "target:exit"}));
}

TEST_F(PointerEvents, DragHandledByAnAncestorTakesThePressAway) {
    // A list that scrolls by drag, holding a button that clicks: dragging the button moves
    // the list and lets the button go without a click.
    SceneObject* list = Box("list", nullptr, {0, -250}, {400, 150});
    SceneObject* button = Box("button", list, {0, 0}, {100, 50});
    auto* listRec = list->AddComponent<EventRecorder>();
    listRec->log = &log;
    struct ClickOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        Log* log = nullptr;
        void OnPointerDown(PointerEventData&) override { log->push_back("button:down"); }
        void OnPointerUp(PointerEventData&) override { log->push_back("button:up"); }
        void OnPointerClick(PointerEventData&) override { log->push_back("button:click"); }
    };
    button->AddComponent<ClickOnly>()->log = &log;
    module->pointerMode = PointerMode::Touch;
    Vec2 p = Screen(0, -250);
    input->TouchDown(0, p.x, p.y);
    Frames();
    input->TouchMove(0, p.x + 40, p.y);
    Frames();
    input->TouchUp(0);
    Frames();
    EXPECT_EQ(log, (Log{"list:enter", "button:down", "list:begin-drag", "button:up", "list:drag",
                        "list:drop", "list:end-drag", "list:exit"}));
}

TEST_F(PointerEvents, DestroyingThePressedObjectMidGestureIsSafe) {
    module->pointerMode = PointerMode::Mouse;
    input->Press(A().x, A().y);
    Frames();
    Destroy(a);
    input->Move(A().x + 30, A().y);
    Frames();
    input->Release();
    Frames();
    EXPECT_EQ(log, (Log{"a:enter", "a:down"}));
}

}  // namespace
