/*
 * Loads one town at a time and keeps the list buttons, sub menus and neighbour towns in step with
 * it. InitMenu prepares the buttons and picks the first town; it and the clicks go through
 * SetMenu, which starts LoadMenu only while no other load is pending. LoadMenu waits for the
 * town's resources, hands them to the world manager, and updates the screen once that succeeds.
 * Success and failure both end in FinishLoad, which hides the waiting indicator and frees the slot
 * for the next load.
 */
#include "world/screen/ui_world_main_menu.h"

#include <fmt/format.h>

#include <string>

#include "kit/tavo_waiting.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/resources/resource_catalogue.h"
#include "userdata/save_user_data.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"
#include "world/screen/button_scroll_world_main_item.h"
#include "world/screen/ui_world_manager.h"

namespace {

using Town = Defines::eWorldMenuType;

Town RememberedTown() {
    SaveUserData* data = SaveUserData::Instance();
    if (!data) return Town::none;
    // A stored number outside the towns counts as none chosen.
    const Town town = static_cast<Town>(data->SelectWorldMenu);
    // The name decides: a number for which ToString yields no text is treated as none.
    return Defines::ToString(town).empty() ? Town::none : town;
}

void RememberTown(Town town) {
    if (SaveUserData* data = SaveUserData::Instance()) {
        data->SelectWorldMenu = static_cast<int>(town);
        data->SaveFile();
    }
}

std::string NameOf(Town town) {
    return std::string(Defines::ToString(town));
}

}  // namespace

void UIWorldMainMenu::Awake() {
    Singleton<UIWorldMainMenu>::Awake();
    if (m_root) m_root->SetActive(false);
    m_loading_state = eLoadingState::ready;
}

void UIWorldMainMenu::OnDestroy() {
    // A town still loading when the scene goes leaves no indicator behind.
    if (m_loading_state == eLoadingState::loading) Tavokit::TavoWaiting::Hide();
}

void UIWorldMainMenu::InitMenu() {
    // Cleared so that the SetMenu call at the end passes its same-town test and loads even the
    // town that was current before.
    m_cur_menu = m_prev_menu = m_next_menu = Town::none;

    UIWorldManager* screen = UIWorldManager::Instance();
    const WorldTownSettings settings = screen ? screen->TownSettings() : WorldTownSettings{};

    // With nothing remembered, the configured start town is stored. If that is none as well, the
    // fallback further down picks world_001.
    if (RememberedTown() == Town::none) RememberTown(settings.m_start_menu_type);

    // The search runs once and takes in inactive children, because Awake has switched the list
    // root off. Each button found is hidden until the loop below shows it.
    if (!m_buttons_found) {
        m_buttons_found = true;
        m_buttons.clear();
        if (m_root) {
            std::vector<ButtonScroll_WorldMainItem*> found;
            m_root->GetComponentsInChildren(found, true);
            for (ButtonScroll_WorldMainItem* button : found) {
                m_buttons.emplace_back(button);
                button->sceneObject()->SetActive(false);
            }
        }
    }
    // The list shows exactly the reachable towns, in their order.
    for (Town town : settings.m_active_menus) {
        for (auto& button : m_buttons) {
            if (!button || button->m_type != town) continue;
            button->SetActiveMenu(false);
            button->sceneObject()->SetActive(true);
            // Moving each match to the end in turn yields the configured order: for towns A, B, C,
            // button C is moved last and so ends up last.
            button->transform()->SetAsLastSibling();
        }
    }

    Town town = RememberedTown();
    if (town == Town::none) {
        engine::LogWarning("[LOG] 메뉴가 지정되지 않아 기본 값으로 설정 되었습니다");
        town = Town::world_001;
    }
    SetMenu(town);
}

ButtonScroll_WorldMainItem* UIWorldMainMenu::FindButton(Town type) const {
    for (const auto& button : m_buttons) {
        if (button && button->m_type == type) return button.get();
    }
    return nullptr;
}

void UIWorldMainMenu::SetMenu(Town type) {
    if (type == Town::none) {
        engine::LogError("Faild SetMenu type is none");
        return;
    }
    if (ButtonScroll_WorldMainItem* button = FindButton(type);
        button && !button->sceneObject()->activeSelf()) {
        // A town outside the reachable list is still loaded, so its button is switched on to have
        // somewhere to show the selection.
        button->sceneObject()->SetActive(true);
        engine::LogError(
            fmt::format("[LOG] 해당메뉴는 비활성화 되어 있습니다, 강제로 활성화 되었습니다 - {0}",
                        NameOf(type)));
    }
    // A request made during a load is dropped, not queued, and so is one for the current town.
    if (type != m_cur_menu && !coLoadMenu) coLoadMenu = StartRoutine(LoadMenu(type));
}

void UIWorldMainMenu::OnButtonClick(Town type) {
    // Compared with the remembered town, which LoadMenu stores before it loads, so a press on the
    // town being loaded also counts as already set.
    if (type != RememberedTown())
        SetMenu(type);
    else
        engine::LogInfo(fmt::format("Already SetMenu - {0}", NameOf(type)));
}

engine::Routine UIWorldMainMenu::LoadMenu(Town type) {
    if (m_loading_state == eLoadingState::loading) {
        engine::LogError("Not Completed Loading");
        co_return;
    }
    m_loading_state = eLoadingState::loading;
    Tavokit::TavoWaiting::Show();
    // Remembered before loading: a town that fails to load is tried again at the next start.
    RememberTown(type);

    const std::string path = WorldResources::ResourceName(type);
    std::shared_ptr<WorldResources> set;
    if (engine::ResourceCatalogue* catalogue = engine::ResourceCatalogue::Current();
        catalogue && !path.empty()) {
        // Polled once per frame, so the game keeps running while the resources load.
        std::shared_ptr<engine::ResourceRequest> request =
            catalogue->LoadAsync<WorldResources>(path);
        while (!request->isDone()) co_await engine::NextFrame{};
        set = request->Get<WorldResources>();
    }
    // An empty path, an absent catalogue and a failed load all arrive here as null. Buttons,
    // m_cur_menu and the neighbours are updated further down, so they still describe the previous
    // town.
    if (!set) {
        engine::LogWarning(fmt::format("Faild LoadMenu:LoadAsync - {0}", NameOf(type)));
        FinishLoad(eLoadingState::failed);
        co_return;
    }
    set->Init();
    WorldManager* world = WorldManager::Instance();
    if (!world || !world->ReLoadWorld(set)) {
        engine::LogError("Failed ReloadWorld");
        FinishLoad(eLoadingState::failed);
        co_return;
    }

    if (m_sub_menus) {
        m_sub_menus->BuildMenus(type);
        m_sub_menus->SetSubMenu(type);
    }
    for (const auto& button : m_buttons) {
        if (button) button->SetActiveMenu(button->m_type == type);
    }
    m_cur_menu = type;
    // The town left behind has no live objects any more: let its pictures go, so walking
    // through the towns does not keep every one of them in memory.
    engine::App::Current().UnloadUnusedAssets();
    // Without a screen both neighbours become none, the value on which the arrows hide.
    UIWorldManager* screen = UIWorldManager::Instance();
    m_prev_menu = screen ? screen->GetPrevMenu() : Town::none;
    m_next_menu = screen ? screen->GetNextMenu() : Town::none;
    FinishLoad(eLoadingState::completed);
    // Comes after FinishLoad, so the state is already completed and the handle cleared when the
    // screen reacts.
    if (screen) screen->OnHideSubMenus();
}

void UIWorldMainMenu::FinishLoad(eLoadingState state) {
    Tavokit::TavoWaiting::Hide();
    m_loading_state = state;
    // SetMenu refuses new loads while this handle is set, so each exit taken after the indicator
    // is shown has to come through here.
    coLoadMenu.Reset();
}
