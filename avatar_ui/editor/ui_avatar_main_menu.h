#pragma once
// The editor's part menus: the bar of main buttons (one per menu type), the container of sub
// menus, and each sub menu's scrolling grid of items. Tapping a main button opens its sub menu
// and points the colour picker at its channel; tapping an item puts it on or takes it off, or,
// when it is locked behind an advert, offers the video that unlocks it for good.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_show_result.h"
#include "avatar/defines/defines.h"
#include "avatar_ui/editor/ui_avatar_manager.h"
#include "kit/button_scroll.h"
#include "kit/objeck_edit_mode.h"
#include "kit/singleton.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"

namespace engine {
class Sprite;
}
namespace ui {
class Image;
class RectTransform;
class ScrollListReset;
}  // namespace ui

class AvatarObject;
class AvatarResources;
class ButtonScroll_AvatarMainItem;
class ButtonScroll_AvatarSubItem;
class UIAvatarSubMenu;

using eAvatarMenuType = Defines::eAvatarMenuType;

// The sub menus, found under m_root when the container is created.
class UIAvatarSubMenus : public Tavokit::ObjeckEditMode<UIAvatarSubMenu> {
public:
    engine::Ref<engine::Transform> m_root;
    std::vector<engine::Ref<UIAvatarSubMenu>> m_sub_menus;

    // The first sub menu serving `type`; null when none does.
    UIAvatarSubMenu* GetSubMenu(eAvatarMenuType type) const;
    // Rebuilds every sub menu's items (an authoring step; play builds each on first use).
    void BuildMenus();
    static void BuildResources();

protected:
    void Awake() override;

private:
    void Collect();
};

// One sub menu: the items of one menu type in a scrolling grid.
class UIAvatarSubMenu : public Tavokit::ObjeckEditMode<ButtonScroll_AvatarSubItem> {
public:
    using eParts = Defines::eParts;
    using eResourcePaths = Defines::eResourcePaths;

    eAvatarMenuType m_type = eAvatarMenuType::None;
    engine::Ref<ui::ScrollListReset> m_resetScrollRect;
    engine::Vec2 m_sizeDelta{100, 100};
    engine::Ref<ui::RectTransform> m_root_parent;
    engine::Ref<ui::RectTransform> m_root_child;
    engine::TemplateRef m_item_template;
    std::vector<eParts> m_parts;
    std::vector<eResourcePaths> m_res_paths;
    bool UsingBuildMenu = true;

    // Finds the items (built from the template when there are none) and the menu's slots;
    // answers the number of items.
    int InitSubMenu();
    void BuildItems();
    std::vector<eParts> MakeParts() const;
    const std::vector<eParts>& GetParts() const { return m_parts; }
    virtual void UpdateSubMenu(AvatarObject* avatar);

    // The items in grid order (destroyed ones included as none).
    const std::vector<engine::Ref<ButtonScroll_AvatarSubItem>>& Items() { return objs(); }

protected:
    void CollectItems();
};

// The skin menu: colour swatches marked by the body's colour.
class UIAvatarSubMenu_Skin : public UIAvatarSubMenu {
public:
    void UpdateSubMenu(AvatarObject* avatar) override;
};

// One main button of the bar.
class ButtonScroll_AvatarMainItem : public engine::Component {
public:
    engine::Ref<Tavokit::ButtonScroll> m_button;
    engine::Ref<UIAvatarSubMenu> m_sub_menu;
    engine::Ref<engine::SceneObject> m_goUnSelect;
    engine::Ref<engine::SceneObject> m_goSelect;
    eAvatarMenuType m_menu_type = eAvatarMenuType::None;
    UIAvatarManager::ColorPickerMode m_colorPickerMenu = UIAvatarManager::ColorPickerMode::None;
    // The button's picture: the first item of its menu once the menu is built.
    engine::Ref<ui::Image> m_img_icon;

    void InitButton();
    void InitSubMenu();
    void SetSubMenu(bool bActive);
    void UpdateSubMenu(AvatarObject* avatar);
    void EventOnClick();
    // The picker mode this menu shows; None when the set switches its colour menu off.
    UIAvatarManager::ColorPickerMode GetColorPickerMenu() const;

    // Whether a set offers the menu type at all (five types carry a switch of their own).
    static bool MenuSwitchedOn(const AvatarResources& res, eAvatarMenuType type);
    // Whether a set offers the colour channel of `mode`.
    static bool ColorMenuSwitchedOn(const AvatarResources& res,
                                    UIAvatarManager::ColorPickerMode mode);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowFirstItem();
    bool subscribed_ = false;
};

// The main bar.
class UIAvatarMainMenu : public Tavokit::Singleton<UIAvatarMainMenu> {
public:
    static constexpr int kMenuCount = 33;  // eAvatarMenuType values 0..32

    engine::Ref<engine::Transform> m_root;
    engine::Ref<UIAvatarSubMenus> ui_avatar_submenus;
    // Indexed by menu type value.
    std::vector<engine::Ref<ButtonScroll_AvatarMainItem>> m_main_menus;
    eAvatarMenuType m_old_menu_type = eAvatarMenuType::None;
    eAvatarMenuType m_cur_menu_type = eAvatarMenuType::None;

    void InitMunu();
    void SetSubMenu(eAvatarMenuType type);
    void UpdateSubMenu(eAvatarMenuType type);
    void OnButtonClick(eAvatarMenuType type);
    // The open menu's main button; null when none is open.
    ButtonScroll_AvatarMainItem* CurMenu() const;
    // m_main_menus[type]; null (logged) for an empty slot or a type outside the array.
    ButtonScroll_AvatarMainItem* GetMenu(eAvatarMenuType type) const;
    UIAvatarSubMenu* GetSubMenu(eAvatarMenuType type) const;

    // The screen's channel colours from a new avatar's set, or from a saved avatar's slots.
    void LoadPartsColor(const AvatarResources& res);
    void LoadPartsColor(AvatarObject& avatar);

    // True once the avatar was open and the first menu state applied.
    bool IsReady() const { return m_ready; }

protected:
    void Start() override;

private:
    engine::Routine CoWaitAvatar();
    bool m_ready = false;
};

// One item of a sub menu: a part sprite, or (the skin menu) a colour swatch.
class ButtonScroll_AvatarSubItem : public engine::Component {
public:
    using eParts = Defines::eParts;

    engine::Ref<ui::Image> m_img_obj;
    std::vector<engine::Ref<engine::Transform>> m_tr_selects;
    engine::Ref<engine::Transform> m_tr_video;
    engine::Ref<engine::Transform> m_tr_reward;
    engine::Ref<Tavokit::ButtonScroll> m_button;
    std::string m_res_name;
    std::string m_spr_name;
    int m_video_type = 0;
    eParts m_parts = eParts::None;
    engine::Ref<ui::RectTransform> m_rt;

    const std::string& hash_key() const { return m_res_name; }
    const std::string& hash_item() const { return m_spr_name; }
    bool IsUnlock() const;
    bool IsSelectItem() const;

    void InitButton();
    // Shows `spr` (the menu picture of a wearable sprite) as item `count` of its menu. The item
    // stands for `spr_name` when given, else for the sprite the picture is named after.
    void ResetButton(const AvatarResources* _res, std::shared_ptr<engine::Sprite> spr,
                     engine::Vec2 sizeDelta, int count, const std::string& spr_name = {});
    void UpdateButton(bool bSelected);
    virtual void EventOnClick();
    void HandleRewardResult(TavoSDK::AdShowResult result);
    void HandleVideoResult(TavoSDK::AdShowResult result);

    // The wearable sprite a menu picture stands for ("hair_001" of "thumb_hair_001").
    static std::string WearableName(const std::string& picture_name);

protected:
    void Awake() override;

private:
    void Reward();
    bool subscribed_ = false;
};

// A skin swatch: drives the colour picker instead of a slot.
class ButtonScroll_AvatarSubItem_Skin : public ButtonScroll_AvatarSubItem {
public:
    void EventOnClick() override;
};

// A sub menu's reset button: empties every slot of its sub menu.
class ButtonScroll_AvatarSubReset : public engine::Component {
public:
    engine::Ref<Tavokit::ButtonScroll> m_button;
    engine::Ref<UIAvatarSubMenu> m_parent_submenu;

    void OnClick();

protected:
    void Start() override;
};
