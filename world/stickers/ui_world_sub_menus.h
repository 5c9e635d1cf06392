#pragma once
// The sticker panel: the lists of every town under its root, of which the loaded town's is
// shown. It opens only while the screen allows it and the town has items; every town load
// closes it. The screen's two panel buttons open and close it.
#include <cstdint>
#include <vector>

#include "avatar/defines/defines.h"
#include "kit/objeck_edit_mode.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "world/stickers/ui_world_sub_menu.h"

class UIWorldSubMenus : public Tavokit::ObjeckEditMode<UIWorldSubMenu> {
public:
    // Configured field: the panel root, hidden when the panel is created.
    engine::Ref<engine::Transform> m_root;

    // Every town list under m_root, inactive ones included.
    std::vector<engine::Ref<UIWorldSubMenu>> m_sub_menus;
    // Items in the loaded town's list, as of the last update.
    std::int32_t count_items = 0;

    bool EnableSubMenus() const { return m_enable_sub_menus; }
    void SetEnableSubMenus(bool enable) { m_enable_sub_menus = enable; }
    int Count() const { return static_cast<int>(m_sub_menus.size()); }

    // Rebuilds the list of `type` from the current town set; the other towns' lists are
    // emptied, so the panel keeps no picture of a town that is not loaded.
    void BuildMenus(Defines::eWorldMenuType type);
    // Shows exactly the lists of `type`, then UpdatSubMenu(type).
    void SetSubMenu(Defines::eWorldMenuType type);
    // Closes the panel, counts the items of `type`'s list and opens the panel when there are
    // any (and it is allowed).
    void UpdatSubMenu(Defines::eWorldMenuType type);
    // Both answer whether the loaded town's list has items; Show opens only when allowed.
    bool ShowSubMenus();
    bool HideSubMenus();
    // Finds the town lists under the root, once.
    void InitSubMenus();

    // The first list of `type`, or null.
    UIWorldSubMenu* GetSubMenu(Defines::eWorldMenuType type) const;

protected:
    void Awake() override;

private:
    void FindSubMenus();
    void SetRootActive(bool active);

    bool m_enable_sub_menus = false;
    bool m_found = false;
};
