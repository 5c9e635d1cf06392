/*
 * Runs the choice of an avatar type. Start takes the configured type from the route, and a
 * non-zero one hides the other buttons. From then on the type buttons write the selection,
 * LateUpdate shows the start button while it is above zero, and OnButtonStart hands it to the
 * route. LateUpdate also keeps the visible type buttons laid out inside m_root.
 */
#include "avatar/select/ui_select_avatar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "avatar/select/button_scroll_select_avatar.h"
#include "avatar/select/select_avatar_links.h"
#include "kit/tavo_scene.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "shell/popups/popup_manager.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"

namespace {

std::vector<ButtonScroll_SelectAvatar*> TypeButtons(engine::SceneObject* root, bool includeHidden) {
    std::vector<ButtonScroll_SelectAvatar*> buttons;
    if (root) root->GetComponentsInChildren(buttons, includeHidden);
    return buttons;
}

}  // namespace

void UISelectAvatar::Start() {
    if (iAudio* audio = iAudio::Instance()) audio->PlayMusic("bgm_select");
    SetSelectAid(0);
    if (!Tavokit::TavoScene::Instance()) return;
    auto* route = engine::App::Current().Get<ISelectAvatarRoute>();
    SetSelectAid(route ? route->ConfiguredType() : 0);
    if (SelectAid() == 0) return;
    // A build made for one avatar type offers only that type, already selected.
    for (ButtonScroll_SelectAvatar* button : TypeButtons(m_root.get(), true))
        button->sceneObject()->SetActive(button->m_aid == SelectAid());
}

void UISelectAvatar::LateUpdate() {
    if (m_btn_start) m_btn_start->sceneObject()->SetActive(SelectAid() > 0);
    LayoutButtons();
}

void UISelectAvatar::LayoutButtons() {
    ui::RectTransform* root = m_root ? ui::RectOf(m_root.get()) : nullptr;
    if (!root) return;
    std::vector<ButtonScroll_SelectAvatar*> shown = TypeButtons(m_root.get(), false);
    const int count = static_cast<int>(shown.size());
    // The stored count starts at -1, which no real count equals, so the first pass with a root
    // gets past this check.
    if (count == laidOutCount_ && root->rectVersion() == laidOutVersion_) return;
    laidOutCount_ = count;
    laidOutVersion_ = root->rectVersion();
    // Leaves before the division by count below.
    if (count == 0) return;

    // A row on a wide area, a column on a tall one; the buttons keep their proportions and
    // shrink until the row or column fits.
    const engine::Vec2 area = root->rect().size();
    const bool row = area.x >= area.y;
    const float along = row ? area.x : area.y;
    const float across = row ? area.y : area.x;
    const float maxAlong = row ? m_button_size.x : m_button_size.y;
    const float maxAcross = row ? m_button_size.y : m_button_size.x;
    // Three 330x440 buttons with a gap of 36 in a 567x500 area form a row: (567 - 72) / 3 = 165,
    // and 165 / 330 gives scale 0.5, while the height would allow more. The 1.0 stops buttons
    // growing past their configured size, and the 0.0 stops a negative size when the gaps alone
    // exceed the area.
    const float fitAlong = (along - m_button_gap * float(count - 1)) / float(count);
    const float scale = std::max(0.0f, std::min({1.0f, fitAlong / maxAlong, across / maxAcross}));
    const engine::Vec2 size{m_button_size.x * scale, m_button_size.y * scale};
    const float step = (row ? size.x : size.y) + m_button_gap * scale;
    // Centres the row or column on zero. In the example the step is 165 + 18 = 183, so the offsets
    // are -183, 0 and 183.
    const float first = -step * float(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float offset = first + step * float(i);
        // Left to right, or top to bottom.
        const engine::Vec2 pos = row ? engine::Vec2{offset, 0} : engine::Vec2{0, -offset};
        if (ui::RectTransform* rt = ui::RectOf(shown[i])) rt->Place(pos, size);
    }
}

void UISelectAvatar::OnButtonStart() {
    if (iAudio* audio = iAudio::Instance()) audio->Play("btn_start");
    if (!Tavokit::TavoScene::Instance()) return;
    userdata::SendActionEvent({"SelectAvatar", std::to_string(SelectAid())});
    if (auto* route = engine::App::Current().Get<ISelectAvatarRoute>())
        route->GotoAvatarScene(SelectAid());
}

void UISelectAvatar::OnButtonSetting() {
    userdata::SendActionEvent({"ButtonSetting"});
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupWindow::ePopup::Setting);
}
