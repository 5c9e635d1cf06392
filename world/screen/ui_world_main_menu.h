#pragma once
// The town menu: it remembers the player's town in the user data, loads a town's resource set
// asynchronously behind the waiting indicator and hands it to the world manager, keeps the
// town list buttons showing exactly the reachable towns, and knows the loaded town's
// neighbours for the two arrows. One load at a time; a switch asked for meanwhile is dropped.
#include <memory>
#include <string>
#include <vector>

#include "avatar/defines/defines.h"
#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "world/screen/world_screen_links.h"

namespace engine {
class SceneObject;
}
class ButtonScroll_WorldMainItem;

class UIWorldMainMenu : public Tavokit::Singleton<UIWorldMainMenu> {
public:
    enum class eLoadingState : int { ready = 0, loading = 1, completed = 2, failed = 3 };

    // Configured fields.
    engine::Ref<engine::SceneObject> m_root;
    std::shared_ptr<IWorldStickerPanel> m_sub_menus;

    // Found once under m_root, inactive ones included.
    std::vector<engine::Ref<ButtonScroll_WorldMainItem>> m_buttons;

    engine::RoutineHandle coLoadMenu;

    Defines::eWorldMenuType CurMenu() const { return m_cur_menu; }
    Defines::eWorldMenuType PrevMenu() const { return m_prev_menu; }
    Defines::eWorldMenuType NextMenu() const { return m_next_menu; }
    eLoadingState LoadingState() const { return m_loading_state; }

    // Sets the list up and loads the remembered town (the first run's start town).
    void InitMenu();
    // Switches to town `type` unless it is loaded already or a load runs.
    void SetMenu(Defines::eWorldMenuType type);
    // A town list button was pressed.
    void OnButtonClick(Defines::eWorldMenuType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMenu(Defines::eWorldMenuType type);
    void FinishLoad(eLoadingState state);
    // The first town button of `type`; null when there is none.
    ButtonScroll_WorldMainItem* FindButton(Defines::eWorldMenuType type) const;

    Defines::eWorldMenuType m_cur_menu = Defines::eWorldMenuType::none;
    Defines::eWorldMenuType m_prev_menu = Defines::eWorldMenuType::none;
    Defines::eWorldMenuType m_next_menu = Defines::eWorldMenuType::none;
    eLoadingState m_loading_state = eLoadingState::ready;
    bool m_buttons_found = false;
};
