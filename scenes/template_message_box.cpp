// "TavoMessageBox": a dim over the game, a cream panel with the title and the message, and the
// two button rows; the box shows the row its button type asks for.
#include "kit/tavo_message_box.h"
#include "scenes/kit_template_builders.h"
#include "shell/look/art_widgets.h"

namespace scenes {

namespace {
constexpr ui::Vec2 kPanelSize{640, 440};
constexpr ui::Vec2 kButtonSize{240, 96};
constexpr float kButtonRowY = -118;
constexpr float kTwoButtonOffsetX = 136;
}  // namespace

engine::SceneObject* BuildMessageBoxTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root =
        look::OverlayRoot("TavoMessageBox", parent, kMessageBoxSortingOrder);
    auto* box = root->AddComponent<Tavokit::TavoMessageBox>();
    look::Blocker(root)->sceneObject()->SetName("message_box_cover");  // as scripts name it

    engine::SceneObject* panel =
        look::Picture("panel", root, "ui/panel_message", {0, 0}, kPanelSize)->sceneObject();

    ui::Text* title = look::Label("txt_title", panel, "", 42, {0, 150}, {560, 60});
    box->txt_title = title;

    ui::Text* msg = look::Label("txt_msg", panel, "", 32, {0, 36}, {540, 140},
                                ui::TextAnchor::MiddleCenter, look::kInk, ui::FontStyle::Normal);
    box->txt_msg = msg;

    engine::SceneObject* one = ui::CreateUIObject("one_button", panel);
    look::StretchToParent(one);
    box->m_btn_one_ok = look::TextButton<ui::Button>("btn_ok", one, "ui/btn_primary", "OK",
                                                     {0, kButtonRowY}, kButtonSize);

    engine::SceneObject* two = ui::CreateUIObject("two_buttons", panel);
    look::StretchToParent(two);
    box->m_btn_two_ok = look::TextButton<ui::Button>(
        "btn_ok", two, "ui/btn_primary", "OK", {-kTwoButtonOffsetX, kButtonRowY}, kButtonSize);
    box->m_btn_two_cancel =
        look::TextButton<ui::Button>("btn_cancel", two, "ui/btn_secondary", "Cancel",
                                     {kTwoButtonOffsetX, kButtonRowY}, kButtonSize);
    return root;
}

}  // namespace scenes
