/*
 * Turns taps on one avatar item into commands for the town. Start connects the item's own button
 * and its two small ones, and ResetButton gives the item the avatar id that the handlers act on
 * later. A tap on the item goes straight to the world manager. Edit and remove first ask in a
 * message box, and their work runs in its callback, on values captured when the question was
 * asked.
 */
#include "world/avatar_window/button_scroll_world_sub_item_avatar_window.h"

#include "avatar/defines/defines.h"
#include "kit/button_scroll.h"
#include "kit/tavo_message_box.h"
#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "userdata/action_event.h"
#include "world/avatar_window/avatar_window_links.h"
#include "world/avatar_window/ui_world_sub_menu_avatar_window.h"
#include "world/manager/world_manager.h"

using Tavokit::TavoMessageBox;

// Each button is optional and a missing one is skipped. The handlers capture this item rather than
// its id, so they use the m_aid it has at the time of the tap.
void ButtonScroll_WorldSubItem_AvatarWindow::Start() {
    if (auto* button = GetComponent<Tavokit::ButtonScroll>()) {
        button->eventOnClick.Add([this] { EventOnClick(); });
    }
    if (Tavokit::ButtonScroll* edit = m_btn_edit.get()) {
        edit->eventOnClick.Add([this] { OnButtonEditAvatar(); });
    }
    if (Tavokit::ButtonScroll* remove = m_btn_remove.get()) {
        remove->eventOnClick.Add([this] { OnButtonRemoveAvatar(); });
    }
}

void ButtonScroll_WorldSubItem_AvatarWindow::ResetButton(std::int64_t aid,
                                                         const std::string& /*nick_name*/,
                                                         const std::shared_ptr<engine::Sprite>& spr,
                                                         engine::Vec2 sizeDelta) {
    // Set before the image check, so an item without an image field still acts on the right
    // avatar.
    m_aid = aid;
    sceneObject()->SetName(kNamePrefix + std::to_string(aid));
    ui::Image* img = m_img_avatar.get();
    if (!img) return;
    img->sprite = spr;
    img->SetEnabled(static_cast<bool>(spr));
    Defines::SetAutoScaleImageHeight(img, sizeDelta);
}

void ButtonScroll_WorldSubItem_AvatarWindow::EventOnClick() {
    // Aid 0 places nothing; the manager still leaves the avatar window.
    WorldManager::DoSpawnAvatar(m_aid);
}

void ButtonScroll_WorldSubItem_AvatarWindow::OnButtonRemoveAvatar() {
    // The answer may come after this item is gone (the list is rebuilt by a deletion).
    engine::Ref<UIWorldSubMenu_AvatarWindow> list(
        GetComponentInParent<UIWorldSubMenu_AvatarWindow>());
    // Copied so that the callback does not have to read it through this item.
    const std::int64_t aid = m_aid;
    TavoMessageBox::Show(TavoMessageBox::ButtonType::OKCancel, "CONFIRM",
                         "Are you sure you want to delete it?",
                         [list, aid](TavoMessageBox::ClickResult result) {
                             if (result != TavoMessageBox::ClickResult::OK) return;
                             userdata::SendActionEvent({"AvatarWindow", "Remove"});
                             if (UIWorldSubMenu_AvatarWindow* l = list.get())
                                 l->onRemoveAvatar(aid);
                         });
}

// Unlike removal this needs no list: the callback carries only the id, and looks up the app and
// its scene service when the answer comes. Cancel does nothing and sends no usage event.
void ButtonScroll_WorldSubItem_AvatarWindow::OnButtonEditAvatar() {
    const std::int64_t aid = m_aid;
    TavoMessageBox::Show(TavoMessageBox::ButtonType::OKCancel, "CONFIRM", "Do you want to edit it?",
                         [aid](TavoMessageBox::ClickResult result) {
                             if (result != TavoMessageBox::ClickResult::OK) return;
                             userdata::SendActionEvent({"AvatarWindow", "Edit"});
                             engine::App* app = engine::App::TryCurrent();
                             if (auto* scenes = app ? app->Get<IWorldAvatarScenes>() : nullptr) {
                                 scenes->WorldToAvatarScene(aid);
                             }
                         });
}
