/*
 * Derives the town screen's mode from the world manager's selection each time UpdateScreenMode is
 * called, and applies it only when it changed. Most buttons only edit s_cur_screen_mode or release
 * the selected object; the next UpdateScreenMode compares the result with s_old_screen_mode and
 * has SetScreenMode swap the roots, banner and screenshot button. Both mode fields are static, so
 * they outlive the screen. The sticker panel is driven directly, and its answers decide which
 * panel button shows.
 */
#include "world/screen/ui_world_manager.h"

#include <algorithm>
#include <string>

#include "ads/ads_manager.h"
#include "avatar/data/save_avatar_data.h"
#include "kit/resources_ex.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/templates.h"
#include "shell/popups/popup_manager.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "world/screen/ui_world_main_menu.h"

namespace {

template <class T>
T* LinkOf() {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->Get<T>() : nullptr;
}

void PlayClick() {
    if (iAudio* audio = iAudio::Instance()) audio->Play("btn_click");
}

void Show(const engine::Ref<engine::SceneObject>& root, bool show) {
    if (root) root->SetActive(show);
}

void SetBanner(bool show) {
    TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance();
    if (!ads) return;
    if (show)
        ads->OnButtonShowBanner();
    else
        ads->OnButtonHideBanner();
}

void SetScreenShotButton(bool active) {
    IWorldScreenShotButton* screenshot = LinkOf<IWorldScreenShotButton>();
    if (screenshot && screenshot->HasScreenShotManager()) screenshot->SetScreenShotButton(active);
}

}  // namespace

std::string_view UIWorldManager::ToString(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::none:
            return "none";
        case ScreenMode::avatar:
            return "avatar";
        case ScreenMode::world:
            return "world";
        case ScreenMode::select:
            return "select";
        case ScreenMode::move:
            return "move";
    }
    return "";
}

WorldTownSettings UIWorldManager::TownSettings() const {
    if (IWorldRoot* root = LinkOf<IWorldRoot>()) {
        // A registered root that answers nothing falls through to this screen's own fields, just
        // like a missing root.
        if (std::optional<WorldTownSettings> settings = root->TownSettings()) return *settings;
    }
    return {m_start_menu_type, m_active_menus};
}

// --- life --------------------------------------------------------------------------------

void UIWorldManager::Start() {
    s_old_screen_mode = ScreenMode::none;
    IWorldScreenShotButton* screenshot = LinkOf<IWorldScreenShotButton>();
    // A manager that exists already is not stored here. Only one created below lands in
    // m_screenshot_manager, so OnDestroy removes just what this screen made.
    if (!screenshot || !screenshot->HasScreenShotManager()) {
        // Only a game that packages the screenshot window has the template.
        if (auto tmpl = Tavokit::ResourcesEx::Load<engine::ObjectTemplate>(kScreenShotTemplate))
            m_screenshot_manager = tmpl->Instantiate(nullptr);
    }
    OnHideSubMenus();
}

void UIWorldManager::OnDestroy() {
    if (m_screenshot_manager) engine::Destroy(m_screenshot_manager.get());
}

void UIWorldManager::StartTownMenu() {
    if (UIWorldMainMenu* menu = UIWorldMainMenu::Instance()) menu->InitMenu();
}

// --- modes -------------------------------------------------------------------------------

void UIWorldManager::UpdateScreenMode() {
    UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
    using State = UIWorldMainMenu::eLoadingState;
    // Nothing changes before the first town is there, nor while one loads.
    if (!menu || menu->LoadingState() == State::ready || menu->LoadingState() == State::loading)
        return;

    // Only the three town modes are worked out from the selection; avatar passes through
    // unchanged, even with an object selected. For example, world with a selected object that is
    // not dragged gives select, dragging it gives move, and losing the selection gives world
    // again.
    ScreenMode mode = s_cur_screen_mode;
    if (mode == ScreenMode::world || mode == ScreenMode::select || mode == ScreenMode::move) {
        WorldManager* world = WorldManager::Instance();
        if (!world || !world->CurControlObject())
            mode = ScreenMode::world;
        else if (world->IsDraggingObject())
            mode = ScreenMode::move;
        else
            mode = ScreenMode::select;
    }
    // Compared with the mode applied last, not with s_cur_screen_mode, because the buttons write
    // that field ahead of time. Without this return the roots would be set and the action event
    // sent on every call.
    if (mode == s_old_screen_mode) return;
    s_old_screen_mode = mode;
    SetScreenMode(mode);
    userdata::SendActionEvent({"SetScreenMode", std::string(ToString(mode))});
}

void UIWorldManager::SetScreenMode(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::avatar:
        case ScreenMode::world:
        case ScreenMode::select:
        case ScreenMode::move:
            break;
        default:
            return;  // not a mode a screen can be in: nothing changes
    }
    Show(m_root_avatar, mode == ScreenMode::avatar);
    Show(m_root_world, mode == ScreenMode::world);
    Show(m_root_select, mode == ScreenMode::select);
    Show(m_root_move, mode == ScreenMode::move);

    if (mode == ScreenMode::world) {
        SaveAvatarData* avatars = SaveAvatarData::Instance();
        // The guide also shows when there is no avatar data to ask. It is refreshed on entering
        // world only; the other modes leave it as it was.
        Show(m_root_guide, !avatars || avatars->CountAvatar() == 0);
    }
    if (mode == ScreenMode::select && m_ui_controls) {
        WorldManager* world = WorldManager::Instance();
        m_ui_controls->SetControls(world ? world->CurControlObject() : nullptr);
    }
    SetBanner(mode == ScreenMode::select);
    SetScreenShotButton(mode == ScreenMode::world);
    s_cur_screen_mode = mode;
}

// --- towns -------------------------------------------------------------------------------

Defines::eWorldMenuType UIWorldManager::NeighbourMenu(
    const std::vector<Defines::eWorldMenuType>& list, Defines::eWorldMenuType cur, int step) {
    // With duplicates the first match counts. The index is signed so that a step before the start
    // stays negative: in a list of three, position 0 with step -1 gives -1 and so none, position 1
    // with +1 gives 2, the last town, and position 2 with +1 gives 3, past the end, so none.
    auto it = std::find(list.begin(), list.end(), cur);
    if (it == list.end()) return Defines::eWorldMenuType::none;
    const long index = long(it - list.begin()) + step;
    if (index < 0 || index >= long(list.size())) return Defines::eWorldMenuType::none;
    return list[size_t(index)];
}

Defines::eWorldMenuType UIWorldManager::GetPrevMenu() const {
    UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
    if (!menu) return Defines::eWorldMenuType::none;
    return NeighbourMenu(TownSettings().m_active_menus, menu->CurMenu(), -1);
}

Defines::eWorldMenuType UIWorldManager::GetNextMenu() const {
    UIWorldMainMenu* menu = UIWorldMainMenu::Instance();
    if (!menu) return Defines::eWorldMenuType::none;
    return NeighbourMenu(TownSettings().m_active_menus, menu->CurMenu(), +1);
}

// --- sticker panel -----------------------------------------------------------------------

void UIWorldManager::OnShowSubMenus() {
    bool opened = false;
    if (m_sub_menus) {
        // Allowing comes first: ShowSubMenus refuses while the panel is disabled, so the other
        // order would leave it closed.
        m_sub_menus->SetEnableSubMenus(true);
        opened = m_sub_menus->ShowSubMenus();
    }
    // m_btn_show_sbumenus is visible while the panel is open, m_btn_hide_sbumenus while it is
    // closed with items to offer. A list with no items leaves both hidden.
    Show(m_btn_show_sbumenus, opened);
    Show(m_btn_hide_sbumenus, false);
}

void UIWorldManager::OnHideSubMenus() {
    bool hasItems = false;
    if (m_sub_menus) {
        m_sub_menus->SetEnableSubMenus(false);
        hasItems = m_sub_menus->HideSubMenus();
    }
    Show(m_btn_show_sbumenus, false);
    Show(m_btn_hide_sbumenus, hasItems);
}

// --- buttons -----------------------------------------------------------------------------

void UIWorldManager::OnButton_AvatarMode() {
    PlayClick();
    // Only the field changes here; UpdateScreenMode applies it on its next pass. In select or move
    // the press just plays the click.
    if (s_cur_screen_mode == ScreenMode::world) s_cur_screen_mode = ScreenMode::avatar;
}

void UIWorldManager::OnButton_WorldMode() {
    PlayClick();
    if (s_cur_screen_mode == ScreenMode::avatar) s_cur_screen_mode = ScreenMode::world;
}

void UIWorldManager::OnButton_CloseControl() {
    // No mode is set here: with the selection gone, UpdateScreenMode works out world by itself.
    if (WorldManager* world = WorldManager::Instance()) world->ReleaseControlObject();
}

void UIWorldManager::OnButtonToAvatar() {
    if (IWorldRoot* root = LinkOf<IWorldRoot>()) root->GotoSelectAvatarScene();
}

void UIWorldManager::OnButtonSetting() {
    userdata::SendActionEvent({"ButtonSetting"});
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupWindow::ePopup::Setting);
}
