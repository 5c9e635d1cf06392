#pragma once
// The list of saved avatars in the avatar window, most recently edited first, each shown as its
// snapshot. Built once per world scene and again after each deletion; a new avatar comes in
// when the player returns from the avatar scenes, which reloads the world scene.
#include <cstdint>

#include "kit/objeck_edit_mode.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "world/avatar_window/button_scroll_world_sub_item_avatar_window.h"

class UIWorldSubMenu_AvatarWindow
    : public Tavokit::ObjeckEditMode<ButtonScroll_WorldSubItem_AvatarWindow> {
public:
    // Configured fields.
    engine::Ref<engine::Transform> m_root;  // parent of the items
    engine::TemplateRef m_item_template;
    engine::Vec2 m_sizeDelta{120, 160};  // each picture takes the box's height

    // Rebuilds the list from the avatar store.
    void BuildItems();
    // Deletes avatar `aid` everywhere it is reachable: its objects in the loaded town, its
    // record and its snapshot; then rebuilds the list. Nothing for an unknown avatar or while
    // no town is loaded.
    void onRemoveAvatar(std::int64_t aid);

    // The items in list order (destroyed ones test false).
    const std::vector<engine::Ref<ButtonScroll_WorldSubItem_AvatarWindow>>& items() {
        return objs();
    }

protected:
    void Start() override;
};
