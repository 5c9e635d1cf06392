#pragma once
// The town screen around the town. It follows the world manager's selection and dragging
// every frame and switches between its modes, each showing its own root: the plain town
// (world), the avatar window (avatar), the object controls (select) and what shows while an
// object is carried (move). It owns the buttons that leave for the avatar scenes, open the
// settings and open or close the sticker panel, and it answers the town menu's question of
// which towns neighbour the loaded one.
//
// The mode is class-wide, so leaving the town in the avatar window and coming back shows the
// window again; the applied mode is forgotten when the screen starts, so the kept one is
// applied afresh.
#include <memory>
#include <string_view>
#include <vector>

#include "avatar/defines/defines.h"
#include "kit/singleton.h"
#include "platform/core/object.h"
#include "world/manager/world_manager.h"
#include "world/screen/world_screen_links.h"

namespace engine {
class SceneObject;
}

class UIWorldManager : public Tavokit::Singleton<UIWorldManager>, public IWorldScreen {
public:
    enum class ScreenMode : int { none = 0, avatar = 1, world = 2, select = 3, move = 4 };
    static std::string_view ToString(ScreenMode mode);

    static constexpr const char* kScreenShotTemplate = "prefabs/prefab_UIScreenShotManager";

    // Configured fields.
    engine::Ref<engine::SceneObject> m_root_avatar;
    engine::Ref<engine::SceneObject> m_root_world;
    engine::Ref<engine::SceneObject> m_root_select;
    engine::Ref<engine::SceneObject> m_root_move;
    engine::Ref<engine::SceneObject> m_root_guide;
    std::shared_ptr<IWorldStickerPanel> m_sub_menus;
    std::shared_ptr<IWorldControlPanel> m_ui_controls;
    engine::Ref<engine::SceneObject> m_btn_show_sbumenus;
    engine::Ref<engine::SceneObject> m_btn_hide_sbumenus;
    // Used when no root component exists.
    Defines::eWorldMenuType m_start_menu_type = Defines::eWorldMenuType::world_001;
    std::vector<Defines::eWorldMenuType> m_active_menus;

    static inline ScreenMode s_cur_screen_mode = ScreenMode::world;
    static inline ScreenMode s_old_screen_mode = ScreenMode::none;

    ScreenMode GetScreenMode() const { return s_cur_screen_mode; }
    // The root's town settings, or this screen's own when there is no root.
    WorldTownSettings TownSettings() const;

    void SetScreenMode(ScreenMode mode);
    void UpdateScreenMode() override;

    // Neighbours of the loaded town in the reachable towns; none at either end and when the
    // loaded town is not among them.
    Defines::eWorldMenuType GetPrevMenu() const;
    Defines::eWorldMenuType GetNextMenu() const;
    // The town `step` places from `cur` in `list` (no wrapping); none when there is none.
    static Defines::eWorldMenuType NeighbourMenu(const std::vector<Defines::eWorldMenuType>& list,
                                                 Defines::eWorldMenuType cur, int step);

    void OnShowSubMenus();
    void OnHideSubMenus();

    void OnButton_AvatarMode();
    void OnButton_WorldMode();
    void OnButton_CloseControl();
    void OnButtonToAvatar();
    void OnButtonSetting();

    // What the world manager asks of its screen.
    void StartTownMenu() override;
    void SetWorldMode() override { SetScreenMode(ScreenMode::world); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The screenshot manager this screen made (none when one already existed).
    engine::Ref<engine::SceneObject> m_screenshot_manager;
};
