// The hit tests over the screen's raycast: the first hit on a layer, and the town's pick that
// looks through transparent pixels of placed objects but stops at anything of another layer.
#include "world/pick/world_pick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/render/layers.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "world/pick/world_object_views.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Pictures drawn as text, top row first: '#' opaque, '.' transparent.
using Art = std::vector<std::string>;

std::shared_ptr<engine::Sprite> SpriteFromArt(const Art& art, const char* name) {
    int h = int(art.size()), w = int(art[0].size());
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            // Pixel (0, 0) is the lower-left corner: the art's last row.
            if (art[row][x] == '#') texture->SetPixel32(x, h - 1 - row, {200, 100, 50, 255});
        }
    }
    auto sprite = engine::Sprite::Create(texture, {0, 0, float(w), float(h)});
    sprite->SetName(name);
    return sprite;
}

// A placed object's picture as the town keeps it.
class FakeWorldObject : public engine::Component, public IWorldObjectPicture {
public:
    ui::Image* m_object_img = nullptr;
    ui::RectTransform* m_rt_img = nullptr;
    float width = 0, height = 0;

    ui::Image* objectImage() const override { return m_object_img; }
    ui::RectTransform* pictureRect() const override { return m_rt_img; }
    Vec2 pictureSize() const override { return {width, height}; }
};

// The invisible hit-test image over a placed object's picture.
class FakePickingWorldObject : public engine::Component, public IPickingWorldObject {
public:
    FakeWorldObject* m_world_obj = nullptr;
    const IWorldObjectPicture* pickedWorldObject() const override { return m_world_obj; }
};

// A 1280x720 screen-overlay canvas at scale 1, so a canvas unit is a screen pixel, with an
// event system; no renderer and no camera.
class HitTest : public ::testing::Test {
protected:
    HitTest() {
        ui::UiSystem::Install(app);
        engine::Screen::SetSize(1280, 720);
        canvas = ui::CreateUIObject("canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::CanvasScaler>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        engine::SceneObject::Create("event_system")->AddComponent<ui::EventSystem>();
        ui::UiSystem::Current().Update();
        app.log().SetEnabled(false);  // quiet output; the capture still hears it
        app.log().AddSink(sink, true);
    }

    // A placed object on the town's layer: its picture at `centre` (canvas units from the
    // screen centre, y up) sized to the art, and the hit-test image over it, drawn after it.
    // Later objects lie in front of earlier ones.
    FakeWorldObject* Place(const std::string& name, const Art& art, Vec2 centre = {0, 0}) {
        auto sprite = SpriteFromArt(art, name.c_str());
        Vec2 size{sprite->rect().width, sprite->rect().height};
        SceneObject* o = ui::CreateUIObject(name, canvas);
        o->SetLayer(engine::kLayerDefault);
        ui::RectOf(o)->SetSizeDelta(size);
        ui::RectOf(o)->SetAnchoredPosition(centre);
        auto* picture = o->AddComponent<ui::Image>();
        picture->sprite = sprite;
        auto* world = o->AddComponent<FakeWorldObject>();
        world->m_object_img = picture;
        world->m_rt_img = ui::RectOf(o);
        world->width = size.x;
        world->height = size.y;

        SceneObject* hit = ui::CreateUIObject(name + "_hit", o);
        hit->SetLayer(engine::kLayerDefault);
        ui::RectOf(hit)->SetSizeDelta(size);
        hit->AddComponent<ui::Image>()->color = {1, 1, 1, 0};
        hit->AddComponent<FakePickingWorldObject>()->m_world_obj = world;
        return world;
    }

    // A plain image: a screen control ("UI") or scenery of the town's layer ("Default").
    SceneObject* Panel(const std::string& name, int layer, Vec2 size) {
        SceneObject* o = ui::CreateUIObject(name, canvas);
        o->SetLayer(layer);
        ui::RectOf(o)->SetSizeDelta(size);
        o->AddComponent<ui::Image>();
        return o;
    }

    // The screen point (pixels, top left) over the centre of texture pixel (x, y) of a
    // picture of `size` centred at `centre`.
    static Vec2 OverPixel(int x, int y, Vec2 size, Vec2 centre = {0, 0}) {
        float localX = x + 0.5f - size.x / 2, localY = y + 0.5f - size.y / 2;
        return {640 + centre.x + localX, 360 - (centre.y + localY)};
    }

    static std::string NameOf(const SceneObject* o) { return o ? o->name() : "(none)"; }

    engine::App app;
    SceneObject* canvas = nullptr;
    std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
};

// An L shape: the left column and the bottom row are opaque.
const Art kCorner{
    "#...",
    "#...",
    "#...",
    "####",
};

struct PixelCase {
    int x, y;  // texture pixel, lower-left origin
    bool opaque;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << "pixel (" << c.x << ", " << c.y << ")";
}

class ColorPixelCases : public HitTest, public ::testing::WithParamInterface<PixelCase> {};

// Off-centre, so a mix-up of the picture's centre and the screen's shows.
TEST_P(ColorPixelCases, ReadsTheTexturePixelUnderTheTouch) {
    const PixelCase& c = GetParam();
    const Vec2 centre{-200, 120};
    FakeWorldObject* corner = Place("corner", kCorner, centre);
    EXPECT_EQ(WorldPick::IsColorPixel(corner, OverPixel(c.x, c.y, {4, 4}, centre)), c.opaque);
    EXPECT_TRUE(sink->lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Corner, ColorPixelCases,
                         ::testing::Values(PixelCase{0, 0, true}, PixelCase{3, 0, true},
                                           PixelCase{0, 3, true}, PixelCase{1, 1, false},
                                           PixelCase{3, 3, false}, PixelCase{1, 3, false},
                                           PixelCase{3, 1, false}, PixelCase{2, 0, true}));

// The same picture cut from a shared atlas page whose every other pixel is opaque: the pick
// reads the sprite's own rectangle of the page, and a touch beside it is off the picture.
TEST_P(ColorPixelCases, ReadsItsOwnPixelsOnASharedPage) {
    const PixelCase& c = GetParam();
    const Vec2 centre{150, -80};
    FakeWorldObject* corner = Place("corner", kCorner, centre);
    constexpr int kLeft = 3, kBottom = 2;
    auto page = std::make_shared<engine::Texture2D>(10, 9);
    page->Fill({0, 0, 255, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool opaque = kCorner[3 - y][x] == '#';
            page->SetPixel32(kLeft + x, kBottom + y,
                             {200, 100, 50, std::uint8_t(opaque ? 255 : 0)});
        }
    }
    auto cut = engine::Sprite::Create(page, {kLeft, kBottom, 4, 4});
    cut->SetName("corner");
    corner->m_object_img->sprite = cut;
    EXPECT_EQ(WorldPick::IsColorPixel(corner, OverPixel(c.x, c.y, {4, 4}, centre)), c.opaque);
    // Just beside the picture the page is opaque, but that is a neighbour's.
    EXPECT_FALSE(WorldPick::IsColorPixel(corner, OverPixel(c.x, -2, {4, 4}, centre)));
    EXPECT_FALSE(WorldPick::IsColorPixel(corner, OverPixel(4, c.y, {4, 4}, centre)));
    EXPECT_TRUE(sink->lines().empty());
}

TEST_F(HitTest, APictureThatCannotBeReadIsNeverOpaque) {
    FakeWorldObject* o = Place("snapshot", kCorner);
    Vec2 opaque = OverPixel(0, 0, {4, 4});
    ASSERT_TRUE(WorldPick::IsColorPixel(o, opaque));

    auto gpuOnly =
        engine::Sprite::Create(std::make_shared<engine::RenderTexture>(4, 4), {0, 0, 4, 4});
    gpuOnly->SetName("avatar_7");
    o->m_object_img->sprite = gpuOnly;
    EXPECT_FALSE(WorldPick::IsColorPixel(o, opaque));
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(sink->lines()[0].text, "Not Readable Texture Format - avatar_7");
}

TEST_F(HitTest, AnIncompletePlacedObjectIsNeverOpaque) {
    FakeWorldObject* o = Place("sticker", kCorner);
    Vec2 opaque = OverPixel(0, 0, {4, 4});
    EXPECT_FALSE(WorldPick::IsColorPixel(nullptr, opaque));
    auto sprite = o->m_object_img->sprite;
    o->m_object_img->sprite = nullptr;
    EXPECT_FALSE(WorldPick::IsColorPixel(o, opaque));
    o->m_object_img->sprite = sprite;
    o->m_rt_img = nullptr;
    EXPECT_FALSE(WorldPick::IsColorPixel(o, opaque));
    ui::Image* img = o->m_object_img;
    o->m_object_img = nullptr;
    EXPECT_FALSE(WorldPick::IsColorPixel(o, opaque));
    o->m_object_img = img;
    o->m_rt_img = ui::RectOf(o->sceneObject());
    EXPECT_TRUE(WorldPick::IsColorPixel(o, opaque));  // whole again
    EXPECT_TRUE(sink->lines().empty());
}

// "front" lies over "back"; each is opaque on one half only.
class TownPick : public HitTest {
protected:
    void SetUp() override {
        Place("back", {"####", "####", "....", "...."});   // top half
        Place("front", {"##..", "##..", "##..", "##.."});  // left half
    }
    std::string PickAt(int x, int y) {
        return NameOf(WorldPick::RaycastWorldObject(OverPixel(x, y, {4, 4}), "Default"));
    }
};

TEST_F(TownPick, LooksThroughTransparentPixelsToTheObjectBelow) {
    EXPECT_EQ(PickAt(0, 3), "front_hit");  // both opaque: the front one
    EXPECT_EQ(PickAt(0, 0), "front_hit");
    EXPECT_EQ(PickAt(3, 3), "back_hit");  // front transparent there
    EXPECT_EQ(PickAt(3, 0), "(none)");    // transparent in both
    EXPECT_EQ(NameOf(WorldPick::RaycastWorldObject({10, 10}, "Default")), "(none)");  // no hit
}

TEST_F(TownPick, AnythingOfAnotherLayerInFrontBlocksThePick) {
    Panel("control", engine::kLayerUI, {2, 2});  // covers the picture's middle
    EXPECT_EQ(PickAt(1, 1), "(none)");
    EXPECT_EQ(PickAt(0, 3), "front_hit");  // beside the control
}

TEST_F(TownPick, SceneryOfTheSameLayerWithoutAPickIsLookedThrough) {
    Panel("scenery", engine::kLayerDefault, {100, 100});
    EXPECT_EQ(PickAt(0, 0), "front_hit");
    EXPECT_EQ(PickAt(3, 3), "back_hit");
    // Picked on the layer the caller names only.
    EXPECT_EQ(NameOf(WorldPick::RaycastWorldObject(OverPixel(0, 0, {4, 4}), "UI")), "(none)");
}

TEST_F(HitTest, TheScreenTestReturnsTheFirstHitOnTheNamedLayer) {
    Panel("button", engine::kLayerUI, {50, 50});
    Panel("scenery", engine::kLayerDefault, {20, 20});  // in front of the button
    Vec2 centre{640, 360};
    EXPECT_EQ(NameOf(WorldPick::RaycastGamedObject(centre, "UI")), "button");
    EXPECT_EQ(NameOf(WorldPick::RaycastGamedObject(centre, "Default")), "scenery");
    EXPECT_EQ(NameOf(WorldPick::RaycastGamedObject({640 + 20, 360}, "Default")), "(none)");
    EXPECT_EQ(NameOf(WorldPick::RaycastGamedObject(centre, "NoSuchLayer")), "(none)");
    EXPECT_EQ(NameOf(WorldPick::RaycastGamedObject({10, 10}, "UI")), "(none)");
}

TEST(HitTestWithoutUi, FindsNothingWithoutAnEventSystem) {
    engine::App app;
    EXPECT_EQ(WorldPick::RaycastGamedObject({0, 0}, "UI"), nullptr);
    EXPECT_EQ(WorldPick::RaycastWorldObject({0, 0}, "Default"), nullptr);
}

}  // namespace
