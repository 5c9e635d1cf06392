// Each popup drawn open on a wide 1280x720 screen and a tall 1080x1920 phone (with the canvas
// following the width, and following the height so the panel must shrink): the panel lies on
// screen, its controls inside it and clear of each other, and the dim darkens the game without
// hiding it. Set TAVO_POPUP_SHOTS=DIR to keep each frame as DIR/<popup>_<case>.png.
#include "kit/resources_ex.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"
#include "platform/ui/selectable.h"
#include "popup_fixture.h"
#include "shell/popups/popup_result_video.h"
#include "tests/support/headless_frames.h"
#include "tests/support/look_checks.h"

using namespace popups_test;

namespace {

constexpr Color32 kGame{120, 200, 90, 255};

using testsupport::Inside;
using testsupport::LookCase;
using testsupport::Luma;
using testsupport::PixelAt;
using testsupport::ScreenRect;

struct PopupCase {
    ePopup type;
    const char* object;
};

class PopupLook : public PopupFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override {
        const LookCase& c = GetParam();
        renderer = testsupport::AddHeadlessRenderer(app, c.width, c.height);
        ASSERT_NE(renderer, nullptr) << "no headless renderer";
        canvasObject->GetComponent<ui::CanvasScaler>()->matchWidthOrHeight = c.matchWidthOrHeight;
        SceneObject::Create("game camera")->AddComponent<Camera>()->backgroundColor =
            ToColor(kGame);
        BuildLayer();
    }

    std::shared_ptr<Texture2D> Shot(const std::string& what) {
        return testsupport::Shot(app, *renderer, "TAVO_POPUP_SHOTS", what, GetParam());
    }

    // Every control (buttons and switches) of a popup.
    static std::vector<SceneObject*> Controls(SceneObject* popup) {
        std::vector<ui::Selectable*> found;
        popup->GetComponentsInChildren(found);
        std::vector<SceneObject*> out;
        for (auto* s : found) out.push_back(s->sceneObject());
        return out;
    }

    Renderer* renderer = nullptr;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Look, PopupLook,
                         ::testing::Values(LookCase{"wide", 1280, 720, 0},
                                           LookCase{"tall", 1080, 1920, 0},
                                           LookCase{"tall_by_height", 1080, 1920, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PopupLook, EveryPopupFitsTheScreenWithItsControlsInsideAndApart) {
    for (const PopupCase& p :
         {PopupCase{ePopup::Setting, "popup_setting"}, PopupCase{ePopup::RateUs, "popup_rateus"},
          PopupCase{ePopup::ResultVideo, "popup_resultvideo"}}) {
        SCOPED_TRACE(p.object);
        PopupWindow* popup = manager->OpenPopup(p.type);
        ASSERT_NE(popup, nullptr);
        if (auto* result = dynamic_cast<PopupResultVideo*>(popup)) {
            result->Init(Tavokit::ResourcesEx::Load<Sprite>("ui/app_icon"), nullptr);
        }
        auto f = Shot(p.object);
        ASSERT_TRUE(f);

        const Rect panel = ScreenRect(popup->sceneObject());
        const Rect screen(8, 8, Screen::width() - 16.0f, Screen::height() - 16.0f);
        EXPECT_TRUE(Inside(panel, screen));
        // Large enough to tap on a phone: at least a third of the narrow side.
        EXPECT_GT(panel.width, std::min(Screen::width(), Screen::height()) / 3.0f);

        const std::vector<SceneObject*> controls = Controls(popup->sceneObject());
        EXPECT_GE(controls.size(), 1u);
        for (size_t i = 0; i < controls.size(); ++i) {
            const Rect a = ScreenRect(controls[i]);
            EXPECT_TRUE(Inside(a, panel)) << controls[i]->name();
            for (size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(a.Overlaps(ScreenRect(controls[j])))
                    << controls[i]->name() << " / " << controls[j]->name();
            }
        }

        // The corner shows the game through the dim; the panel's body is light.
        const Color32 corner = PixelAt(*f, 4, 4);
        EXPECT_LT(Luma(corner), Luma(kGame) * 0.6);
        EXPECT_GT(Luma(corner), Luma(kGame) * 0.2);
        EXPECT_GT(corner.g, corner.b);
        const Color32 body =
            PixelAt(*f, int(panel.xMin() + panel.width * 0.08f), int(panel.center().y));
        EXPECT_GT(Luma(body), 200) << int(body.r) << "," << int(body.g) << "," << int(body.b);
        manager->ClosePopupAll();
    }
}
