/*
 * Fills one town's list with an item per sprite, kept in the inherited objs() list. Building and
 * clearing both go through the base's Build, which is given the wanted count and DestroyItem;
 * sprites are then paired with items by index, and that index is also the position the lock rules
 * receive.
 */
#include "world/stickers/ui_world_sub_menu.h"

#include "platform/core/scene_object.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"

namespace {

// An item is only a component, so its whole scene object is destroyed; removing the component
// alone would leave the picture behind.
void DestroyItem(ButtonScroll_WorldSubItem* item) {
    if (item) engine::Destroy(item->sceneObject());
}

}  // namespace

void UIWorldSubMenu::BuildItems() {
    WorldManager* manager = WorldManager::Instance();
    BuildItems(manager ? manager->CurWorldResources() : nullptr);
}

void UIWorldSubMenu::BuildItems(const std::shared_ptr<WorldResources>& res) {
    const WorldResourceBase::Sprites* sprites = res ? res->GetSprites() : nullptr;
    const int n = sprites ? static_cast<int>(sprites->size()) : 0;
    Build(m_root.get(), engine::ObjectTemplate(m_item_template), n, DestroyItem);
    auto& list = objs();
    // The second bound covers a list shorter than n, where indexing on would run past its end.
    for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i) {
        if (list[i]) list[i]->ResetButton(res, (*sprites)[i], m_sizeDelta, i);
    }
    // A town's fresh list starts at its first item, wherever the last visit left it.
    if (auto* scroll = GetComponent<ui::ScrollRect>()) {
        scroll->StopMovement();
        if (auto* content = ui::RectOf(m_root.get() ? m_root->sceneObject() : nullptr))
            content->SetAnchoredPosition({0, 0});
    }
}

std::int32_t UIWorldSubMenu::UpdateSubMenu() {
    std::int32_t count = 0;
    for (auto& item : objs()) {
        if (!item) continue;
        item->UpdateButton();
        ++count;
    }
    return count;
}

void UIWorldSubMenu::ClearItems() {
    Build(m_root.get(), engine::ObjectTemplate(m_item_template), 0, DestroyItem);
}
