/*
 * Fills the avatar window's list from the avatar store and carries out deletions. BuildItems makes
 * one item per record, sorts the records and hands each item its id and snapshot. onRemoveAvatar
 * changes the town, the store and the snapshot in turn, then calls BuildItems again so that the
 * list matches what is left.
 */
#include "world/avatar_window/ui_world_sub_menu_avatar_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "avatar/data/save_avatar_data.h"
#include "avatar/snap/avatar_snap.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "world/store/save_world_data.h"

void UIWorldSubMenu_AvatarWindow::Start() {
    BuildItems();
}

void UIWorldSubMenu_AvatarWindow::BuildItems() {
    SaveAvatarData* store = SaveAvatarData::Instance();
    const int n = store ? store->CountAvatar() : 0;
    engine::ObjectTemplate tmpl(m_item_template.path);
    Build(m_root.get(), tmpl, n, [](ButtonScroll_WorldSubItem_AvatarWindow* item) {
        engine::Destroy(item->sceneObject());
    });
    if (!store) return;

    // The pointers lead into the store's own records, so the store must not change until the loop
    // below is done. Sorting values 3, 7, 3 for ids 1, 2, 3 give the order 2, 1, 3.
    std::vector<std::pair<std::int64_t, const AvatarObjectBase*>> order;
    for (const auto& [aid, record] : store->avatarObjects) order.emplace_back(aid, &record);
    // Highest first; equal ones keep the store's id order.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second->sorting > b.second->sorting;
    });

    auto& list = objs();
    for (size_t i = 0; i < order.size() && i < list.size(); ++i) {
        ButtonScroll_WorldSubItem_AvatarWindow* item = list[i].get();
        if (!item) continue;
        const auto& [aid, record] = order[i];
        std::shared_ptr<engine::Sprite> spr = AvatarSnap::LoadPNG(aid);
        if (!spr) {
            // The item stays empty: a tap only leaves the avatar window.
            engine::LogError(fmt::format("Failed LoadPNG - {}", aid));
            continue;
        }
        item->ResetButton(aid, record->nick_name.value_or(""), spr, m_sizeDelta);
    }
}

void UIWorldSubMenu_AvatarWindow::onRemoveAvatar(std::int64_t aid) {
    SaveAvatarData* store = SaveAvatarData::Instance();
    SaveWorldData* town = SaveWorldData::Instance();
    // Every condition is checked before the first change, so a refused call leaves town, record
    // and snapshot as they were.
    if (aid == 0 || !store || !store->GetAvatarObject(aid) || !town) return;
    // Other towns drop theirs when they are next loaded.
    town->DestroyWorldAvatars(aid);
    town->SaveFile();
    store->DestroyAvatarObject(aid);
    store->SaveFile();
    AvatarSnap::DeletePNG(aid);
    // Last, because it reads the count and the records from the store.
    BuildItems();
}
