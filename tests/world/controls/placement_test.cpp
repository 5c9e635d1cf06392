// The object panel keeps to the screen's edge and out of the way of the object it edits, on a
// wide and on a tall screen.
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "tests/support/find_named.h"
#include "tests/world/controls/controls_fixture.h"
#include "world/controls/control_panel_placement.h"

namespace controlstest {
namespace {

using Side = ControlPanelPlacement::Side;
// What a tall screen shows besides the panel: the banner strip at the bottom (the ads
// simulator's 100 units) and the row of corner buttons at the top (centres 80 in, 110 wide).
constexpr float kBanner = 100;
constexpr float kCornerButtons = 135;

template <int W, int H>
class PanelOn : public ObjectControls {
protected:
    PanelOn() : ObjectControls(W, H) {}

    ControlPanelPlacement* placement() {
        return parts.controls->GetComponent<ControlPanelPlacement>();
    }
    engine::Rect PanelRect() { return RectOfObject(placement()->m_panel->sceneObject()); }
    // A 200x200 sticker at canvas position `pos` (from the screen's centre), selected.
    WorldObject* SelectAt(engine::Vec2 pos) {
        WorldObject* obj = Place(1, 1, 0, pos.x, pos.y);
        auto texture = std::make_shared<engine::Texture2D>(200, 200);
        obj->InitObject(engine::Sprite::Create(texture, engine::Rect(0, 0, 200, 200)));
        Select(obj);
        return obj;
    }
    bool Covers(WorldObject* obj) {
        return PanelRect().Overlaps(RectOfObject(obj->m_rt_img->sceneObject()));
    }
    engine::Rect Screen() const { return {0, 0, float(W), float(H)}; }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
               inner.yMax() <= outer.yMax();
    }
};

using WidePanel = PanelOn<1280, 720>;
using TallPanel = PanelOn<720, 1280>;

TEST_F(WidePanel, StandsAtTheRightAndMovesLeftWhileTheObjectIsUnderIt) {
    WorldObject* obj = SelectAt({0, 0});
    Frames();
    EXPECT_EQ(placement()->side(), Side::Right);
    EXPECT_GT(PanelRect().x, 1280 / 2);
    EXPECT_TRUE(Inside(PanelRect(), Screen()));
    EXPECT_FALSE(Covers(obj));

    obj->transform()->SetLocalPosition({480, 0, 0});  // dragged under the panel
    Frames();
    EXPECT_EQ(placement()->side(), Side::Left);
    EXPECT_LT(PanelRect().xMax(), 1280 / 2);
    EXPECT_FALSE(Covers(obj));

    // Back in the middle the panel stays where it is: it moves only to uncover the object.
    obj->transform()->SetLocalPosition({0, 0, 0});
    Frames();
    EXPECT_EQ(placement()->side(), Side::Left);
}

TEST_F(TallPanel, IsAStripAtTheBottomAndGoesToTheTopWhileTheObjectIsUnderIt) {
    WorldObject* obj = SelectAt({0, 0});
    Frames();
    EXPECT_EQ(placement()->side(), Side::Bottom);
    EXPECT_GT(PanelRect().y, 1280 / 2);
    EXPECT_LE(PanelRect().yMax(), 1280 - kBanner);  // the banner shows below it
    EXPECT_TRUE(Inside(PanelRect(), Screen()));
    EXPECT_FALSE(Covers(obj));
    // Every control of the panel fits inside it.
    for (const char* name : {"slider_scale", "slider_rotation", "btn_flip", "btn_layer"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Inside(RectOfObject(testsupport::FindNamedUnder(canvas, name)), PanelRect()));
    }

    obj->transform()->SetLocalPosition({0, -500, 0});
    Frames();
    EXPECT_EQ(placement()->side(), Side::Top);
    EXPECT_FALSE(Covers(obj));
    EXPECT_GE(PanelRect().y, kCornerButtons);
}

}  // namespace
}  // namespace controlstest
