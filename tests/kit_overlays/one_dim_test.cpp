// The game dims what lies behind a modal overlay one way: the message box over a screen looks
// the same as a popup's black panel over it.
#include <array>

#include "overlay_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell/popups/popup_layer.h"
#include "tests/support/find_named.h"

using namespace overlays;
using Box = Tavokit::TavoMessageBox;

namespace {

class OneDim : public OverlayFixture {};

TEST_F(OneDim, TheMessageBoxDimsAsThePopupsDo) {
    SceneObject* canvas = ui::CreateUIObject("canvas");
    canvas->AddComponent<ui::Canvas>();
    BuildPopupLayer(canvas);
    SceneObject* panel = testsupport::FindNamedUnder(canvas, "popup_root", true);
    ASSERT_NE(panel, nullptr);
    ui::Image* popupDim = panel->GetComponent<ui::Image>();
    ASSERT_NE(popupDim, nullptr);

    Box::Show(Box::ButtonType::OK, "FAILED", "The limit has been exceeded!", nullptr);
    ASSERT_TRUE(Box::IsShow());
    SceneObject* blocker = testsupport::FindNamedUnder(Box::goBox->sceneObject(), "message_box_cover");
    ASSERT_NE(blocker, nullptr);
    ui::Image* boxDim = blocker->GetComponent<ui::Image>();
    ASSERT_NE(boxDim, nullptr);

    auto rgba = [](Color c) { return std::array<float, 4>{c.r, c.g, c.b, c.a}; };
    EXPECT_EQ(rgba(boxDim->color), rgba(popupDim->color));
    // Black at 60%: the game shows through darker, its colours kept.
    EXPECT_EQ(rgba(popupDim->color), (std::array<float, 4>{0, 0, 0, 0.6f}));
}

}  // namespace
