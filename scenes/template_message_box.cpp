// "TavoMessageBox": a dim over the game, a cream panel with the title and the message, and the
// two button rows; the box shows the row its button type asks for.
#include "kit/tavo_message_box.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/kit_template_builders.h"
#include "shell/look/art_widgets.h"

namespace scenes {

namespace {
using look::kSkin;
constexpr ui::Vec2 kPanelSize{640, 440};
constexpr float kButtonRowY = -118;
// Half the distance between the two buttons' centres: at 136 they stand 272 apart, so a
// dialogButton width of 272 or more closes the gap between them.
constexpr float kTwoButtonOffsetX = 136;
}  // namespace

engine::SceneObject* BuildMessageBoxTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root =
        look::OverlayRoot("TavoMessageBox", parent, kMessageBoxSortingOrder);
    auto* box = root->AddComponent<Tavokit::TavoMessageBox>();
    look::Blocker(root)->sceneObject()->SetName("message_box_cover");  // as scripts name it

    engine::SceneObject* panel =
        look::Picture("panel", root, kSkin.sprite.panelMessage, {0, 0}, kPanelSize)->sceneObject();

    // Heights are measured from the panel's centre. The title covers y 120 to 180 and the message
    // -34 to 106, which leaves 14 between them; a taller message eats that gap first, then the
    // space above the button row at -118.
    box->txt_title =
        look::Label("txt_title", panel, "", kSkin.text.dialogTitle, {0, 150}, {560, 60});
    box->txt_msg = look::Label("txt_msg", panel, "", kSkin.text.dialogMessage, {0, 36}, {540, 140});

    const ui::Vec2 buttonSize = kSkin.metric.dialogButton;
    // Both rows fill the panel, so offsets inside them read as offsets in the panel, and the rows
    // lie over one another at the same height.
    engine::SceneObject* one = ui::CreateUIObject("one_button", panel);
    ui::RectOf(one)->Fill();
    box->m_btn_one_ok = look::TextButton<ui::Button>("btn_ok", one, kSkin.sprite.buttonPrimary,
                                                     "OK", {0, kButtonRowY}, buttonSize);

    engine::SceneObject* two = ui::CreateUIObject("two_buttons", panel);
    ui::RectOf(two)->Fill();
    // Both rows hold a "btn_ok"; a lookup by name has to go through the row to tell them apart.
    box->m_btn_two_ok =
        look::TextButton<ui::Button>("btn_ok", two, kSkin.sprite.buttonPrimary, "OK",
                                     {-kTwoButtonOffsetX, kButtonRowY}, buttonSize);
    box->m_btn_two_cancel =
        look::TextButton<ui::Button>("btn_cancel", two, kSkin.sprite.buttonSecondary, "Cancel",
                                     {kTwoButtonOffsetX, kButtonRowY}, buttonSize);
    return root;
}

}  // namespace scenes
