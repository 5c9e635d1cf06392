// "TavoMessageBox": a dim over the game, a cream panel with the title and the message, and the
// two button rows; the box shows the row its button type asks for.
#include "kit/tavo_message_box.h"
#include "scenes/kit_template_builders.h"
#include "scenes/kit_template_parts.h"

namespace scenes {

namespace {
constexpr ui::Vec2 kPanelSize{640, 440};
constexpr ui::Vec2 kButtonSize{240, 96};
constexpr float kButtonRowY = -118;
constexpr float kTwoButtonOffsetX = 136;
}  // namespace

engine::SceneObject* BuildMessageBoxTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root =
        CreateOverlayRoot("TavoMessageBox", parent, kMessageBoxSortingOrder);
    auto* box = root->AddComponent<Tavokit::TavoMessageBox>();
    CreateBlocker(root);

    engine::SceneObject* panel =
        CreateImage("panel", root, "ui/panel_message", kPanelSize)->sceneObject();

    ui::Text* title =
        CreateLabel("txt_title", panel, "", 42, ui::TextAnchor::MiddleCenter, {560, 60});
    title->fontStyle = ui::FontStyle::Bold;
    ui::RectOf(title)->SetAnchoredPosition({0, 150});
    box->txt_title = title;

    ui::Text* msg = CreateLabel("txt_msg", panel, "", 32, ui::TextAnchor::MiddleCenter, {540, 140});
    ui::RectOf(msg)->SetAnchoredPosition({0, 36});
    box->txt_msg = msg;

    engine::SceneObject* one = ui::CreateUIObject("one_button", panel);
    StretchToParent(one);
    box->m_btn_one_ok =
        CreateButton("btn_ok", one, "ui/btn_primary", "OK", {0, kButtonRowY}, kButtonSize);

    engine::SceneObject* two = ui::CreateUIObject("two_buttons", panel);
    StretchToParent(two);
    box->m_btn_two_ok = CreateButton("btn_ok", two, "ui/btn_primary", "OK",
                                     {-kTwoButtonOffsetX, kButtonRowY}, kButtonSize);
    box->m_btn_two_cancel = CreateButton("btn_cancel", two, "ui/btn_secondary", "Cancel",
                                         {kTwoButtonOffsetX, kButtonRowY}, kButtonSize);
    return root;
}

}  // namespace scenes
