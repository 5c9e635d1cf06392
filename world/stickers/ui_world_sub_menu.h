#pragma once
// One town's list in the sticker panel: an item for every sprite of the town's set, in the
// set's order, rebuilt each time the town loads.
#include <cstdint>
#include <memory>
#include <string>

#include "avatar/defines/defines.h"
#include "kit/objeck_edit_mode.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "world/stickers/button_scroll_world_sub_item.h"

class WorldResources;

class UIWorldSubMenu : public Tavokit::ObjeckEditMode<ButtonScroll_WorldSubItem> {
public:
    // Configured fields.
    Defines::eWorldMenuType m_type = Defines::eWorldMenuType::none;
    engine::Ref<engine::Transform> m_root;  // parent of the items
    std::string m_item_template;            // template path of one item
    engine::Vec2 m_sizeDelta{100, 100};     // the box each picture is fitted into

    // Rebuilds the items from the world manager's current set (none without one).
    void BuildItems();
    // Rebuilds the items from `res`: one per sprite, none for a null set.
    void BuildItems(const std::shared_ptr<WorldResources>& res);
    // Refreshes every item's lock marker; answers the number of items.
    std::int32_t UpdateSubMenu();
    // Destroys every item (a list of a town no longer loaded keeps none of its pictures).
    void ClearItems();

    // The items, in list order.
    std::vector<engine::Ref<ButtonScroll_WorldSubItem>>& items() { return objs(); }
};
