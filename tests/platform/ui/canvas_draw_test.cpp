// Drawing through a real headless renderer: images land on the right pixels, masks cut them,
// labels draw inside their rect and rasterise only when they change.
#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture2d.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/soft_mask.h"
#include "platform/ui/text.h"
#include "tests/support/headless_frames.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::Near;
constexpr Color32 kClear = testsupport::kBlack;  // what the camera clears to

// A 320x180 headless screen: the 1280x720 reference canvas scales by a quarter.
class CanvasDraw : public UiFixture {
protected:
    void SetUp() override {
        renderer = testsupport::AddHeadlessRenderer(app, 320, 180);
        ASSERT_NE(renderer, nullptr) << "no headless renderer";
        // An overlay needs something to clear the frame under it.
        SceneObject* camObject = SceneObject::Create("camera");
        camObject->transform()->SetPosition({0, 0, -10});
        Camera* cam = camObject->AddComponent<Camera>();
        cam->backgroundColor = Color::black;
        cam->cullingMask = 0;
    }

    std::shared_ptr<Texture2D> Frame() { return testsupport::StepAndReadFrame(app, *renderer); }

    // A pixel by screen position from the top-left corner, as input counts.
    static Color32 At(const Texture2D& f, int x, int y) {
        return f.GetPixel32(x, f.height() - 1 - y);
    }

    Renderer* renderer = nullptr;
};

TEST_F(CanvasDraw, ImageFillsItsRectOnTheScaledScreen) {
    ASSERT_FLOAT_EQ((UiSystem::Current().Update(), canvas->scaleFactor()), 0.25f);
    // 400x200 canvas units, its lower-left corner 100 units right of and 40 above the centre:
    // on screen x 185..285, y 30..80 from the top.
    SceneObject* o = CreateUIObject("panel", canvasObject);
    RectOf(o)->SetPivot({0, 0});
    RectOf(o)->SetSizeDelta({400, 200});
    RectOf(o)->SetAnchoredPosition({100, 40});
    o->AddComponent<Image>()->color = Color::red;
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, 190, 35), kRed));
    EXPECT_TRUE(Near(At(*f, 280, 75), kRed));
    EXPECT_TRUE(Near(At(*f, 180, 50), kClear));
    EXPECT_TRUE(Near(At(*f, 290, 50), kClear));
    EXPECT_TRUE(Near(At(*f, 230, 25), kClear));
    EXPECT_TRUE(Near(At(*f, 230, 85), kClear));
}

TEST_F(CanvasDraw, LaterSiblingsDrawOnTopAndInactiveOnesNotAtAll) {
    Box("back", nullptr, {0, 0}, {400, 400})->GetComponent<Image>()->color = Color::red;
    SceneObject* front = Box("front", nullptr, {0, 0}, {100, 100});
    front->GetComponent<Image>()->color = Color::blue;
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, 160, 90), kBlue));
    EXPECT_TRUE(Near(At(*f, 160 + 30, 90), kRed));
    front->SetActive(false);
    f = Frame();
    EXPECT_TRUE(Near(At(*f, 160, 90), kRed));
}

TEST_F(CanvasDraw, SpriteImageShowsItsTexture) {
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->SetPixel32(0, 0, kRed);
    tex->SetPixel32(1, 0, kBlue);
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    SceneObject* o = Box("pic", nullptr, {0, 0}, {400, 200});
    o->GetComponent<Image>()->sprite = Sprite::Create(tex, {0, 0, 2, 1});
    auto f = Frame();
    // 100x50 pixels around the centre (160, 90): red on the left half, blue on the right.
    EXPECT_TRUE(Near(At(*f, 120, 90), kRed));
    EXPECT_TRUE(Near(At(*f, 200, 90), kBlue));
    o->GetComponent<Image>()->SetNativeSize();
    EXPECT_EQ(RectOf(o)->sizeDelta(), (Vec2{2, 1}));
}

TEST_F(CanvasDraw, MasksCutTheirSubtree) {
    SceneObject* viewport = CreateUIObject("viewport", canvasObject);
    RectOf(viewport)->SetSizeDelta({200, 200});  // 50x50 pixels around the centre
    viewport->AddComponent<RectMask2D>();
    Box("wide", viewport, {0, 0}, {800, 100})->GetComponent<Image>()->color = Color::red;
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, 160, 90), kRed));
    EXPECT_TRUE(Near(At(*f, 160 + 40, 90), kClear));

    // A soft mask switched off lets everything through; on, it cuts to its own size.
    SceneObject* soft = CreateUIObject("soft", canvasObject);
    RectOf(soft)->SetAnchoredPosition({0, -240});
    auto* mask = soft->AddComponent<SoftMask>();
    mask->isMaskingEnabled = false;
    mask->size = {100, 100};
    Box("strip", soft, {0, 0}, {800, 40})->GetComponent<Image>()->color = Color::blue;
    f = Frame();
    EXPECT_TRUE(Near(At(*f, 160 + 60, 150), kBlue));
    mask->isMaskingEnabled = true;
    f = Frame();
    EXPECT_TRUE(Near(At(*f, 160, 150), kBlue));
    EXPECT_TRUE(Near(At(*f, 160 + 60, 150), kClear));
}

TEST_F(CanvasDraw, LabelDrawsInsideItsRectAndRasterisesOnlyOnChange) {
    SceneObject* o = CreateUIObject("label", canvasObject);
    RectOf(o)->SetSizeDelta({600, 200});  // 150x50 pixels: x 85..235, y 65..115
    Text* t = o->AddComponent<Text>();
    t->fontSize = 120;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::white;
    t->SetText("<b>Tavo</b>");
    auto f = Frame();
    int lit = 0, outside = 0;
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
            Color32 c = At(*f, x, y);
            if (c.r < 128) continue;
            bool inRect = x >= 85 && x < 235 && y >= 65 && y < 115;
            (inRect ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(t->rasterCount(), 1);

    Frames(3);
    EXPECT_EQ(t->rasterCount(), 1);  // nothing changed: the raster is reused
    t->SetText("Town");
    Frames();
    EXPECT_EQ(t->rasterCount(), 2);
    RectOf(o)->SetSizeDelta({700, 200});
    Frames();
    EXPECT_EQ(t->rasterCount(), 3);
}

TEST_F(CanvasDraw, OutlineDrawsAroundTheGraphic) {
    SceneObject* o = Box("badge", nullptr, {0, 0}, {100, 100});
    o->GetComponent<Image>()->color = Color::red;
    auto* outline = o->AddComponent<Outline>();
    outline->effectColor = Color::blue;
    outline->effectDistance = {20, -20};  // 5 pixels on screen
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, 160, 90), kRed));
    EXPECT_TRUE(Near(At(*f, 160 + 15, 90), kBlue));  // past the red edge at 12.5
    EXPECT_TRUE(Near(At(*f, 160 + 20, 90), kClear));
}

}  // namespace
