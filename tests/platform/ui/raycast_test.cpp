// The graphic raycaster finds every graphic under a point, front to back, through rotations
// and scales, and leaves out what cannot or should not be hit.
#include "platform/render/camera.h"
#include "platform/ui/rect_mask_2d.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

using Names = std::vector<std::string>;

// Tests place extra shapes at y = 300, above back's top edge at 200, when they need a spot clear
// of these four boxes.
class Raycast : public UiFixture {
protected:
    // back (400x400) holds middle (200x200), which holds front (100x100); a sibling of back
    // drawn after it overlaps its right edge.
    void SetUp() override {
        back = Box("back", nullptr, {0, 0}, {400, 400});
        middle = Box("middle", back, {0, 0}, {200, 200});
        front = Box("front", middle, {0, 0}, {100, 100});
        later = Box("later", nullptr, {250, 0}, {200, 100});
    }
    SceneObject *back, *middle, *front, *later;
};

TEST_F(Raycast, ReportsEveryHitFrontToBack) {
    Vec2 centre = Screen(0, 0);
    // A child is drawn over its parent, so the deepest box comes first.
    EXPECT_EQ(HitsAt(centre.x, centre.y), (Names{"front", "middle", "back"}));
    // At x = 180, back reaches to 200 and later begins at 150, while middle has already ended at
    // 100.
    Vec2 overlap = Screen(180, 0);  // inside back's right edge and later's left part
    EXPECT_EQ(HitsAt(overlap.x, overlap.y), (Names{"later", "back"}));
    Vec2 outside = Screen(0, 300);
    EXPECT_EQ(HitsAt(outside.x, outside.y), Names{});
}

TEST_F(Raycast, SkipsWhatCannotBeHit) {
    Vec2 c = Screen(0, 0);
    // Turning off the target flag removes this graphic alone; its child front is still hit.
    middle->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitsAt(c.x, c.y), (Names{"front", "back"}));
    front->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitsAt(c.x, c.y), (Names{"back"}));
    middle->GetComponent<Image>()->raycastTarget = true;
    middle->SetActive(false);  // takes front with it
    // Front's image is enabled again and middle is a target again, so their absence from the next
    // result can only come from the inactive parent.
    front->GetComponent<Image>()->SetEnabled(true);
    EXPECT_EQ(HitsAt(c.x, c.y), (Names{"back"}));
    // The raycaster is what makes a canvas hittable: without it even the active back is not
    // reported.
    canvasObject->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitsAt(c.x, c.y), Names{});
}

TEST_F(Raycast, ReportsTheLayerOfTheHitObject) {
    front->SetLayer(3);
    Vec2 c = Screen(0, 0);
    auto hits = eventSystem->RaycastAll(c);
    // Fatal, because the lines below index into the hits.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].layer, 3);
    // Middle keeps the UI layer, so each hit carries its own object's layer and not that of the
    // front hit.
    EXPECT_EQ(hits[1].layer, kLayerUI);
    EXPECT_EQ(hits[0].graphic, front->GetComponent<Image>());
}

// One transform and one probe point. The untransformed square reaches 50 from its centre in each
// direction, which is the figure to scale or turn when adding a case.
struct ShapeCase {
    const char* name;
    float degrees;
    Vec3 scale;
    Vec2 probe;  // from the shape's centre, canvas units, y up
    bool hit;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastShape : public UiFixture, public ::testing::WithParamInterface<ShapeCase> {};

// A 100x100 square at the canvas centre, turned and scaled about its centre.
TEST_P(RaycastShape, HitsTheTransformedRect) {
    const ShapeCase& c = GetParam();
    SceneObject* o = Box("shape", nullptr, {0, 0}, {100, 100});
    RectOf(o)->SetLocalEulerAngles({0, 0, c.degrees});
    RectOf(o)->SetLocalScale(c.scale);
    Vec2 p = Screen(c.probe.x, c.probe.y);
    // The shape is the only graphic on the canvas, so any hit at all is a hit on it.
    EXPECT_EQ(!HitsAt(p.x, p.y).empty(), c.hit);
}

// Scaling by 2 moves the edge to 100, so 95 hits and 105 misses; 0.2 brings it to 10, so 15
// misses. The diamond contains points where |x| + |y| is at most 70.7, so (45, 45) with its sum of
// 90 is outside. A negative x scale mirrors the square but must not count as turning it away.
INSTANTIATE_TEST_SUITE_P(Cases, RaycastShape,
                         ::testing::ValuesIn(std::vector<ShapeCase>{
                             {"plain inside", 0, {1, 1, 1}, {45, 45}, true},
                             {"plain outside", 0, {1, 1, 1}, {55, 0}, false},
                             // Turned 45 degrees it is a diamond reaching 70.7 along the axes.
                             {"diamond tip", 45, {1, 1, 1}, {68, 0}, true},
                             {"diamond cut corner", 45, {1, 1, 1}, {45, 45}, false},
                             {"scaled up", 0, {2, 2, 1}, {95, -95}, true},
                             {"scaled up, still outside", 0, {2, 2, 1}, {105, 0}, false},
                             {"squashed", 0, {1, 0.2f, 1}, {0, 15}, false},
                             {"mirrored by scale", 0, {-1, 1, 1}, {40, 0}, true},
                         }));

TEST_F(Raycast, GraphicTurnedAwayIsNotHitUnlessAsked) {
    SceneObject* o = Box("card", nullptr, {0, 300}, {100, 100});
    // Half a turn about y leaves the same outline on screen but shows its back, so only the facing
    // rule can reject the hit.
    RectOf(o)->SetLocalEulerAngles({0, 180, 0});
    Vec2 p = Screen(0, 300);
    EXPECT_EQ(HitsAt(p.x, p.y), Names{});
    canvasObject->GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(HitsAt(p.x, p.y), Names{"card"});
}

TEST_F(Raycast, MaskHidesWhatLiesOutsideIt) {
    SceneObject* viewport = Box("viewport", nullptr, {0, 300}, {200, 100});
    viewport->AddComponent<RectMask2D>();
    Box("inside", viewport, {0, 0}, {50, 50});
    Box("spilling", viewport, {120, 0}, {100, 50});  // spans x 70..170 of the viewport's -100..100
    // At x = 80 the point is in the part of the spilling box that the viewport still shows, and
    // clear of the inside box, which ends at 25.
    Vec2 seen = Screen(80, 300);
    EXPECT_EQ(HitsAt(seen.x, seen.y), (Names{"spilling", "viewport"}));
    // At x = 150 the point is within the spilling box's rect but beyond the viewport's edge at
    // 100, so the mask alone has to reject it.
    Vec2 hidden = Screen(150, 300);
    EXPECT_EQ(HitsAt(hidden.x, hidden.y), Names{});
    Vec2 centre = Screen(0, 300);
    EXPECT_EQ(HitsAt(centre.x, centre.y), (Names{"inside", "viewport"}));
}

TEST_F(Raycast, CanvasesOrderBySortingOrderAndOverlaysSitOverCameras) {
    SceneObject* camObject = SceneObject::Create("camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 5;

    // Builds a root canvas with one 300x300 panel at its centre. Each gets its own raycaster,
    // since a canvas without one yields no hits. A null camera leaves the render mode at its
    // default, the overlay that this test compares with the camera canvas.
    auto makeCanvas = [&](const char* name, int order, Camera* camera) {
        SceneObject* o = CreateUIObject(name);
        Canvas* c = o->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        if (camera) {
            c->renderMode = RenderMode::ScreenSpaceCamera;
            c->worldCamera = camera;
        }
        o->AddComponent<GraphicRaycaster>();
        SceneObject* panel = CreateUIObject(std::string(name) + "_panel", o);
        panel->AddComponent<Image>();
        RectOf(panel)->SetSizeDelta({300, 300});
        return o;
    };
    // Back, with its children, covers the probed centre and would add its names to the list.
    back->SetActive(false);
    later->SetActive(false);
    Box("base", nullptr, {0, 0}, {300, 300});  // the fixture's canvas, order 0
    makeCanvas("high", 5, nullptr);
    makeCanvas("low", -1, nullptr);
    makeCanvas("camera", 100, cam);
    Vec2 c = Screen(0, 0);
    // Overlays go by sorting order, 5, 0, -1. The camera canvas comes last in spite of its order
    // of 100, because the order counts only among canvases of the same kind.
    EXPECT_EQ(HitsAt(c.x, c.y), (Names{"high_panel", "base", "low_panel", "camera_panel"}));
}

}  // namespace
