// The items of the sub menus: the part sprites with their reward locks, the skin swatches and
// the sub menus' reset buttons.
#include <string_view>

#include "ads/ads_manager.h"
#include "avatar/data/avatar_resources.h"
#include "avatar/edit/avatar_manager.h"
#include "avatar_ui/editor/ui_avatar_main_menu.h"
#include "kit/tavo_message_box.h"
#include "platform/core/scene_object.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_result_video.h"
#include "userdata/action_event.h"
#include "userdata/i_audio.h"
#include "userdata/save_user_data.h"

namespace {

using Tavokit::TavoMessageBox;
using eParts = Defines::eParts;

constexpr const char* kVideoFailed = "Video is not available, please try again later";

void Play(const std::string& clip) {
    if (iAudio* audio = iAudio::Instance()) audio->Play(clip);
}

}  // namespace

void ButtonScroll_AvatarSubItem::Awake() {
    InitButton();
    if (!m_button) {
        m_button = GetComponent<Tavokit::ButtonScroll>();
        if (m_button && !subscribed_) {
            // One subscription per item: a second handler would run EventOnClick twice for a
            // single click.
            subscribed_ = true;
            m_button->eventOnClick.Add([this] { EventOnClick(); });
        }
    }
    // IsSelectItem reads the first mark's active state, so hiding the marks is also what makes the
    // item start unselected.
    for (auto& mark : m_tr_selects) {
        if (mark) mark->sceneObject()->SetActive(false);
    }
}

void ButtonScroll_AvatarSubItem::InitButton() {
    if (!m_rt) m_rt = ui::RectOf(this);
}

// Strips only a leading prefix: "thumb_hat" becomes "hat", while "hat_thumb_" stays as it is. A
// name shorter than the prefix compares unequal and is returned whole.
std::string ButtonScroll_AvatarSubItem::WearableName(const std::string& picture_name) {
    constexpr std::string_view kThumb = "thumb_";
    if (picture_name.compare(0, kThumb.size(), kThumb) == 0)
        return picture_name.substr(kThumb.size());
    return picture_name;
}

// The sprite name is settled first because the video type and the part are both looked up from it,
// and UpdateButton at the end needs them for the lock. Without an image or a sprite the earlier
// names, type and part stay.
void ButtonScroll_AvatarSubItem::ResetButton(const AvatarResources* _res,
                                             std::shared_ptr<engine::Sprite> spr,
                                             engine::Vec2 sizeDelta, int count,
                                             const std::string& spr_name) {
    InitButton();
    // With no sprite given, the image keeps the one it has, and the item takes its name from that
    // unless spr_name is set.
    if (spr && m_img_obj) m_img_obj->sprite = std::move(spr);
    if (m_img_obj && m_img_obj->sprite) {
        m_res_name = _res ? _res->name() : std::string();
        // The menu shows the sprite's menu picture; the item stands for the sprite itself.
        m_spr_name = spr_name.empty() ? WearableName(m_img_obj->sprite->name()) : spr_name;
        // Without resources the type is 0, which IsUnlock takes as open.
        m_video_type = _res ? _res->SpriteNameToVideoType(m_spr_name, count) : 0;
        m_parts = Defines::SpriteNameToParts(m_spr_name);
        Defines::SetAutoScaleImage(m_img_obj.get(), sizeDelta);
    }
    UpdateButton(false);
}

// There is no separate selected flag: the first mark's active state, as UpdateButton last set it,
// is the answer. An item without marks therefore reads as unselected at each click.
bool ButtonScroll_AvatarSubItem::IsSelectItem() const {
    return !m_tr_selects.empty() && m_tr_selects.front() &&
           m_tr_selects.front()->sceneObject()->activeSelf();
}

bool ButtonScroll_AvatarSubItem::IsUnlock() const {
    if (m_video_type == 0) return true;
    // The basic items are what every avatar starts with: never behind an advert.
    if ((m_parts == eParts::Body && m_spr_name == Defines::BasicBodyName()) ||
        (m_parts == eParts::Head && m_spr_name == Defines::BasicHeadName()) ||
        (m_parts == eParts::Eye && m_spr_name == Defines::BasicEyeName()) ||
        (m_parts == eParts::Hair && m_spr_name == Defines::BasicHairName()) ||
        (m_parts == eParts::Mouth && m_spr_name == Defines::BasicMouthName()))
        return true;
    // Without save data nothing can be shown to be unlocked, so the item counts as locked.
    SaveUserData* data = SaveUserData::Instance();
    return data && data->IsUnlockItem(m_res_name, m_spr_name);
}

void ButtonScroll_AvatarSubItem::UpdateButton(bool bSelected) {
    for (auto& mark : m_tr_selects) {
        if (mark) mark->sceneObject()->SetActive(bSelected);
    }
    // The marks are already set by now, but the lock badges are handled as a pair: if either is
    // missing, neither is touched.
    if (!m_tr_video || !m_tr_reward) return;
    const bool locked = !IsUnlock();
    // At most one badge shows. A locked item of type 2 shows m_tr_reward, a locked one of type 1
    // shows m_tr_video, and an unlocked item shows neither.
    if (m_video_type == 2) {
        m_tr_reward->sceneObject()->SetActive(locked);
        m_tr_video->sceneObject()->SetActive(false);
    } else {
        m_tr_video->sceneObject()->SetActive(m_video_type == 1 && locked);
        m_tr_reward->sceneObject()->SetActive(false);
    }
}

// An unlocked item goes straight to the manager. A locked one first asks the player, then plays an
// advert, and reaches the manager only through Reward.
void ButtonScroll_AvatarSubItem::EventOnClick() {
    AvatarManager* manager = AvatarManager::Instance();
    if (!manager) return;
    if (IsUnlock()) {
        if (!IsSelectItem()) {
            userdata::SendActionEvent({"Equip", m_res_name});
        } else {
            Play("btn_click");
        }
        // The manager is told whether the item is selected now, before the change. The marks are
        // not touched here.
        manager->ToogleSubItem(IsSelectItem(), m_spr_name, m_parts);
        return;
    }
    // The answer and the advert's result may come after the menu is gone.
    engine::Ref<ButtonScroll_AvatarSubItem> self(this);
    TavoMessageBox::Show(
        TavoMessageBox::ButtonType::OKCancel, "CONFIRM", "Watch video ad to get reward?",
        [self](TavoMessageBox::ClickResult r) {
            TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance();
            // The adverts are looked up when the answer arrives, not when the question is asked,
            // and a cancelled question or a vanished item ends it without a message.
            if (r != TavoMessageBox::ClickResult::OK || !ads || !self) return;
            // The type decides how strict the result is: type 1 goes to HandleVideoResult, where
            // only a failure is refused, the other locked types to HandleRewardResult, where only
            // a finished advert counts.
            if (self->m_video_type == 1) {
                ads->OnButtonShowVideo([self](TavoSDK::AdShowResult result) {
                    if (self) self->HandleVideoResult(result);
                });
            } else {
                ads->OnButtonShowRewardedVideo([self](TavoSDK::AdShowResult result) {
                    if (self) self->HandleRewardResult(result);
                });
            }
        });
}

// Anything but Finished, a skipped advert included, gives no reward and shows the failure message.
void ButtonScroll_AvatarSubItem::HandleRewardResult(TavoSDK::AdShowResult result) {
    if (result == TavoSDK::AdShowResult::Finished) {
        Reward();
    } else {
        PopupResultVideo::FailedShowVidow(kVideoFailed);
    }
}

void ButtonScroll_AvatarSubItem::HandleVideoResult(TavoSDK::AdShowResult result) {
    // A plain video counts as watched even when skipped.
    if (result == TavoSDK::AdShowResult::Failed) {
        PopupResultVideo::FailedShowVidow(kVideoFailed);
    } else {
        Reward();
    }
}

void ButtonScroll_AvatarSubItem::Reward() {
    engine::Ref<ButtonScroll_AvatarSubItem> self(this);
    // Kept by value: the unlock is stored even when the menu is gone by the time the popup
    // closes.
    auto complete = [self, res = m_res_name, spr = m_spr_name, parts = m_parts] {
        // False stands for "not selected now", the same value a click on an unselected item
        // passes, so the reward is put on as if it had been clicked.
        if (AvatarManager* manager = AvatarManager::Instance())
            manager->ToogleSubItem(false, spr, parts);
        if (SaveUserData* data = SaveUserData::Instance()) {
            // The purchase is recorded before UpdateButton below, because IsUnlock reads it from
            // the save data. In the other order the item would be marked selected with its lock
            // badge still showing.
            data->PurchaseItem(res, spr);
            data->SaveFile();
        }
        if (self) self->UpdateButton(true);
    };
    PopupManager* popups = PopupManager::Instance();
    PopupWindow* window = popups ? popups->OpenPopup(PopupWindow::ePopup::ResultVideo) : nullptr;
    // The cast gives null for a null window as well, so this one test covers a missing manager, a
    // popup that did not open and a window of another class.
    if (auto* result = dynamic_cast<PopupResultVideo*>(window)) {
        result->Init(m_img_obj ? m_img_obj->sprite : nullptr, complete);
        return;
    }
    // No popup to show the reward in: the player watched the advert, so the item is theirs.
    complete();
}

// --- a skin swatch --------------------------------------------------------------------------

void ButtonScroll_AvatarSubItem_Skin::EventOnClick() {
    if (!AvatarManager::Instance()) return;
    Play("btn_click");
    UIAvatarManager* screen = UIAvatarManager::Instance();
    // A picker can only come from a screen, so testing the picker below also covers the screen
    // that ColorBody() is called on.
    ui::ColorPicker* picker = screen ? screen->m_ColorPicker.get() : nullptr;
    // Both cases work through the picker: a selected swatch sets it to the screen's ColorBody(),
    // any other to the colour of its own image. Only the second sends the action event.
    if (IsSelectItem()) {
        if (picker) picker->SetCurrentColor(screen->ColorBody());
        return;
    }
    userdata::SendActionEvent({"SkinColor"});
    if (picker && m_img_obj) picker->SetCurrentColor(m_img_obj->color);
}

// --- a sub menu's reset button ----------------------------------------------------------------

void ButtonScroll_AvatarSubReset::Start() {
    // The lookups fill only what was left unset, so a configured sub menu or button wins over the
    // one found in the hierarchy.
    if (!m_parent_submenu) m_parent_submenu = GetComponentInParent<UIAvatarSubMenu>();
    if (!m_button) m_button = GetComponent<Tavokit::ButtonScroll>();
    if (m_button) m_button->eventOnClick.Add([this] { OnClick(); });
}

void ButtonScroll_AvatarSubReset::OnClick() {
    Play("btn_click");
    AvatarManager* manager = AvatarManager::Instance();
    // The part is asked for at the click and not stored in Start, so the reset goes by what the
    // sub menu reports at that moment.
    if (manager && m_parent_submenu) manager->ResetSubItem(m_parent_submenu->GetParts());
}
