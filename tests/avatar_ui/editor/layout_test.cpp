// The editor laid out on a wide, a large wide and a tall screen: every control on screen,
// none on another, the avatar's figure clear of them all, items a finger can hit, and the
// mouse wheel moving the lists.
#include "avatar/snap/avatar_snap.h"
#include "capture/main_camera_manager.h"
#include "platform/render/camera_capture.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/ui_query.h"
#include "tests/avatar_ui/editor/editor_fixture.h"

namespace editortest {
namespace {

struct ScreenSize {
    int w, h;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
    return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + "]";
}

class LayoutTest : public EditorFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    LayoutTest() : EditorFixture(GetParam().w, GetParam().h) {}

    engine::Rect RectOfNamed(const std::string& name) {
        engine::Rect r{};
        engine::SceneObject* o = Named(name);
        EXPECT_TRUE(o && ui::ScreenRectOf(o, r)) << name;
        return r;
    }

    // Where the avatar's opaque pixels land on screen: the camera's picture read back and
    // mapped onto the view that shows it.
    engine::Rect FigureOnScreen() {
        engine::Camera* camera = MainCameraManager::Instance()->mainCamera();
        const auto& target = AvatarSnap::Instance()->renderTexture();
        const int tw = target->width(), th = target->height();
        auto pixels =
            engine::RenderCameraToTexture(camera, 0, 0, tw, th, tw, th, TextureFormat::RGBA32);
        EXPECT_NE(pixels, nullptr);
        if (!pixels) return {};
        int x0 = tw, y0 = th, x1 = -1, y1 = -1;
        for (int y = 0; y < th; ++y) {
            for (int x = 0; x < tw; ++x) {
                if (pixels->GetPixel32(x, y).a == 0) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        EXPECT_GE(x1, 0) << "nothing drawn";
        const engine::Rect view = RectOfNamed("avatar_view");
        // Rows count from the bottom in the picture, from the top on screen.
        const float sx = view.width / tw, sy = view.height / th;
        return {view.x + x0 * sx, view.y + (th - 1 - y1) * sy, (x1 - x0 + 1) * sx,
                (y1 - y0 + 1) * sy};
    }
};

TEST_P(LayoutTest, ControlsStayOnScreenApartAndClearOfTheAvatar) {
    const ScreenSize s = GetParam();
    ASSERT_TRUE(OpenNew(1));
    // The tallest look: a cap on top of the hair, and a menu with the picker and a grid open.
    MainMenu()->OnButtonClick(Menu::Accessory_Cap);
    for (auto* item : PartItems()) {
        if (item->m_parts == eParts::Accessory_Cap && item->IsUnlock()) item->EventOnClick();
    }
    MainMenu()->OnButtonClick(Menu::Hair);
    Frames(3);

    const std::vector<std::string> controls = {"btn_home", "btn_reset_avatar", "input_nickname",
                                               "btn_save", "btn_setting",      "color_picker",
                                               "submenus", "menu_bar"};
    std::vector<engine::Rect> rects;
    for (const std::string& name : controls) {
        const engine::Rect r = RectOfNamed(name);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= s.w + 0.5f &&
                    r.y + r.height <= s.h + 0.5f)
            << name << " leaves the screen: " << Describe(r);
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << controls[i] << " on " << controls[j];
        }
    }
    const engine::Rect figure = FigureOnScreen();
    EXPECT_GT(figure.height, s.h * 0.25f) << "the avatar is too small: " << Describe(figure);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_FALSE(Overlap(figure, rects[i]))
            << controls[i] << " covers the avatar " << Describe(figure);
    }
    // An item and a menu button a finger can hit: an eighth of the shorter side at least.
    const float finger = std::min(s.w, s.h) / 8.0f;
    for (const char* name : {"item_hair_002", "menu_Hair"}) {
        const engine::Rect r = RectOfNamed(name);
        EXPECT_GE(std::min(r.width, r.height), finger) << name << " " << Describe(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{1080, 1920}));

using WheelTest = EditorFixture;

TEST_F(WheelTest, TheWheelMovesTheBarAndTheGrid) {
    ASSERT_TRUE(OpenNew(1));
    // The boot scene's event system, which this fixture does not load.
    {
        engine::BuildScope scope;
        engine::SceneObject* events = engine::SceneObject::Create("EventSystem");
        events->AddComponent<ui::EventSystem>();
        events->AddComponent<ui::StandaloneInputModule>();
    }
    MainMenu()->OnButtonClick(Menu::Hair);
    Frames(3);
    // Each towards what comes after: the wheel turned towards the user moves a grid up, and
    // turned away (as the toolkit maps a vertical wheel onto a sideways list) the bar left.
    const std::pair<const char*, float> wheels[] = {{"menu_bar", 3}, {"submenu_Hair/items", -3}};
    for (const auto& [list, turn] : wheels) {
        SCOPED_TRACE(list);
        engine::SceneObject* o = Named(list);
        if (!o) {
            // "A/B": the second name under the first.
            const std::string path(list);
            o = testsupport::FindNamedUnder(Named(path.substr(0, path.find('/'))),
                                            path.substr(path.find('/') + 1));
        }
        ASSERT_NE(o, nullptr);
        auto* scroll = o->GetComponent<ui::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        engine::Rect r{};
        ASSERT_TRUE(ui::ScreenRectOf(o, r));
        const engine::Vec2 before = scroll->content->anchoredPosition();
        input->Move(r.x + r.width / 2, r.y + r.height / 2);
        Frames(1);
        input->Scroll(0, turn);
        Frames(2);
        const engine::Vec2 after = scroll->content->anchoredPosition();
        EXPECT_GT(std::abs(after.x - before.x) + std::abs(after.y - before.y), 100.0f);
    }
}

}  // namespace
}  // namespace editortest
