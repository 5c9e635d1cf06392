#include "world/stickers/ui_world_sub_menu.h"

#include "platform/core/scene_object.h"
#include "platform/core/templates.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"

namespace {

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
    for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i) {
        if (list[i]) list[i]->ResetButton(res, (*sprites)[i], m_sizeDelta, i);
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
