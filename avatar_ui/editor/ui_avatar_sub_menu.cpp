// The sub menus: their items, the slots they fill and the marks of what the avatar wears.
#include <fmt/format.h>

#include "avatar/assembly/avatar_object.h"
#include "avatar/assembly/ui_sprite_pivot.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list_reset.h"

// --- the container --------------------------------------------------------------------------

void UIAvatarSubMenus::Awake() {
    // GetSubMenu finds nothing until this has run, unless m_sub_menus was filled beforehand.
    Collect();
}

// Clears the list first, so a repeated call doesn't list a menu twice and a missing root leaves it
// empty.
void UIAvatarSubMenus::Collect() {
    m_sub_menus.clear();
    if (!m_root) return;
    std::vector<UIAvatarSubMenu*> found;
    m_root->sceneObject()->GetComponentsInChildren(found, true);
    m_sub_menus.assign(found.begin(), found.end());
}

UIAvatarSubMenu* UIAvatarSubMenus::GetSubMenu(eAvatarMenuType type) const {
    for (const auto& menu : m_sub_menus) {
        if (menu && menu->m_type == type) return menu.get();
    }
    return nullptr;
}

void UIAvatarSubMenus::BuildMenus() {
    // Collected again, because menus may have been added or removed under the root since Awake.
    Collect();
    for (auto& menu : m_sub_menus) {
        if (menu) menu->BuildItems();
    }
}

void UIAvatarSubMenus::BuildResources() {
    AvatarManager* manager = AvatarManager::Instance();
    UIAvatarMainMenu* menu = UIAvatarMainMenu::Instance();
    if (!manager || !menu) return;
    AvatarResources* res = manager->GetResources();
    if (!res) {
        engine::LogError("NullReference Avatar Resource");
        return;
    }
    // The resources are initialised before the menus are built, since the items are made from
    // their thumbnails and sprite names.
    res->Init();
    if (menu->ui_avatar_submenus) menu->ui_avatar_submenus->BuildMenus();
}

// --- one sub menu ---------------------------------------------------------------------------

void UIAvatarSubMenu::CollectItems() {
    std::vector<ButtonScroll_AvatarSubItem*> found;
    if (m_root_child) m_root_child->sceneObject()->GetComponentsInChildren(found, true);
    // Replaces the list that Items() returns. Without m_root_child nothing is found and the list
    // ends up empty.
    objs().assign(found.begin(), found.end());
}

// Items already under the root win over building: a menu laid out with 12 items keeps them and
// answers 12. The template is used only when there are none. An answer of 0 makes the main button
// hide itself.
int UIAvatarSubMenu::InitSubMenu() {
    CollectItems();
    if (objs().empty()) BuildItems();
    // Worked out from the resource paths and not from the items, so it is needed for items laid
    // out beforehand too. UpdateSubMenu goes by this list.
    m_parts = MakeParts();
    return static_cast<int>(objs().size());
}

void UIAvatarSubMenu::BuildItems() {
    // With building switched off, only items that are already there count.
    if (!UsingBuildMenu) return;
    AvatarManager* manager = AvatarManager::Instance();
    const AvatarResources* res = manager ? manager->GetResources() : nullptr;
    if (!res || !m_root_child || m_item_template.empty()) return;

    // The pictures, and beside them the names of the sprites they stand for: a picture is
    // found by a name it contains, so its own name may carry a longer sprite name.
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    std::vector<std::string> names;
    for (eResourcePaths path : m_res_paths) {
        auto thumbs = res->GetThumbNails(path);
        // A path without pictures is skipped before its sprite names are read, so it adds to
        // neither list.
        if (!thumbs) continue;
        pictures.insert(pictures.end(), thumbs->begin(), thumbs->end());
        if (const auto* sprites = res->GetSprites(path)) {
            for (const auto& sprite : *sprites) {
                if (sprite) names.push_back(sprite->name());
            }
        }
        // Done after each path, so the next one's names start beside its own pictures. If the
        // first path gives 3 pictures and 2 names, the list is padded to 3 and the second path
        // begins at index 3 in both. A padded name is empty, and ResetButton then goes by the
        // picture's name.
        names.resize(pictures.size());  // lined up even if the two ever disagree
    }
    // An item is removed by destroying its whole scene object, not just the component.
    Build(m_root_child.get(), engine::ObjectTemplate(m_item_template.path),
          static_cast<int>(pictures.size()),
          [](ButtonScroll_AvatarSubItem* item) { engine::Destroy(item->sceneObject()); });
    std::vector<engine::Ref<ButtonScroll_AvatarSubItem>>& items = objs();
    // Bounded by both lists; `names` is as long as `pictures`, so names[i] is in range too.
    for (std::size_t i = 0; i < items.size() && i < pictures.size(); ++i) {
        ButtonScroll_AvatarSubItem* item = items[i].get();
        if (!item) continue;
        item->ResetButton(res, pictures[i], m_sizeDelta, static_cast<int>(i), names[i]);
        // Scripts and tests find an item by the sprite it puts on.
        if (!item->m_spr_name.empty()) item->sceneObject()->SetName("item_" + item->m_spr_name);
    }
}

// Gathers the distinct slots this menu can fill, in the order they first appear: sprites for Hair,
// Hair_Back and Hair again give two entries. Without resources the list is empty, and
// UpdateSubMenu then does nothing.
std::vector<Defines::eParts> UIAvatarSubMenu::MakeParts() const {
    std::vector<eParts> parts;
    AvatarManager* manager = AvatarManager::Instance();
    const AvatarResources* res = manager ? manager->GetResources() : nullptr;
    if (!res) return parts;
    for (eResourcePaths path : m_res_paths) {
        const auto* sprites = res->GetSprites(path);
        if (!sprites) continue;
        for (const auto& sprite : *sprites) {
            if (!sprite) {
                engine::LogError(
                    fmt::format("null reference sprite - {0}", Defines::ToString(path)));
                continue;
            }
            // The slot comes from the sprite's name alone. A None result is listed like any other
            // and passed over in UpdateSubMenu.
            const eParts p = Defines::SpriteNameToParts(sprite->name());
            if (std::find(parts.begin(), parts.end(), p) == parts.end()) parts.push_back(p);
        }
    }
    return parts;
}

// Works slot by slot: reads the name of the sprite worn there, then marks the item with that name
// and unmarks the slot's other items.
void UIAvatarSubMenu::UpdateSubMenu(AvatarObject* avatar) {
    if (!avatar || m_parts.empty()) return;
    for (eParts parts : m_parts) {
        if (parts == eParts::None) continue;
        UISpritePivot* pivot = avatar->GetPivotParts(parts);
        const ui::Image* image = pivot ? pivot->GetImage() : nullptr;
        // A slot without an image leaves its items' marks as they were.
        if (!image) continue;
        const std::string worn = image->sprite ? image->sprite->name() : std::string();
        for (auto& item : objs()) {
            // Items of other slots are left to their own pass, so a menu that fills two slots can
            // show one mark for each.
            if (!item || item->m_parts != parts) continue;
            // The empty test matters: an item without a sprite name would otherwise count as worn
            // whenever the slot is bare.
            item->UpdateButton(!worn.empty() && worn == item->m_spr_name);
        }
    }
}

// Swatches have no worn sprite to compare, so this override ignores m_parts and marks by the body
// image's colour. Swatches of equal colour are all marked.
void UIAvatarSubMenu_Skin::UpdateSubMenu(AvatarObject* avatar) {
    if (!avatar || objs().empty()) return;
    UISpritePivot* body = avatar->GetPivotParts(eParts::Body);
    const ui::Image* bodyImage = body ? body->GetImage() : nullptr;
    if (!bodyImage) return;
    const engine::Color b = bodyImage->color;
    for (auto& item : objs()) {
        if (!item || !item->m_img_obj) continue;
        const engine::Color c = item->m_img_obj->color;
        const float dr = c.r - b.r, dg = c.g - b.g, db = c.b - b.b, da = c.a - b.a;
        // Squared distance over the four components, so 1e-10 means about 0.00001 apart: enough to
        // absorb float rounding. With components from 0 to 1, a single 8-bit step is 1/255, about
        // 0.0039, or 0.000015 squared, so neighbouring shades stay distinct.
        item->UpdateButton(dr * dr + dg * dg + db * db + da * da < 1e-10f);
    }
}
