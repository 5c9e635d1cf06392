/*
 * Turns a sprite of a town's set into a tappable panel item. ResetButton fixes the picture, names
 * and lock type; EventOnClick then either places the item or starts a chain of callbacks:
 * confirmation, advert, reward popup, stored unlock, placement. A callback can arrive long after
 * the tap, so each holds a Ref to the item and tests it before use. The lock state is not cached:
 * IsUnlock asks the user data each time.
 */
#include "world/stickers/button_scroll_world_sub_item.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "kit/button_scroll.h"
#include "kit/tavo_message_box.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/look/picture_fit.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_result_video.h"
#include "userdata/action_event.h"
#include "userdata/save_user_data.h"
#include "world/data/world_resources.h"
#include "world/manager/world_manager.h"
#include "world/store/save_world_data.h"
#include "world/wallpaper/wall_paper_manager.h"

using TavoSDK::AdShowResult;
using Tavokit::TavoMessageBox;

namespace {

void SetShown(const engine::Ref<engine::Transform>& marker, bool shown) {
    if (marker) marker->sceneObject()->SetActive(shown);
}

void FailedShowVideo() {
    PopupResultVideo::FailedShowVidow(ButtonScroll_WorldSubItem::kFailedText);
}

}  // namespace

void ButtonScroll_WorldSubItem::Awake() {
    TakeParts();
}

void ButtonScroll_WorldSubItem::Start() {
    TakeParts();
    // The flag keeps the click from being added twice, which would handle one tap two times.
    if (m_button && !m_listening) {
        m_listening = true;
        m_button->eventOnClick.Add(
            [self = engine::Ref<ButtonScroll_WorldSubItem>(this)] {
                if (self) self->EventOnClick();
            });
    }
}

void ButtonScroll_WorldSubItem::TakeParts() {
    if (!m_rt) m_rt = ui::RectOf(this);
    if (!m_button) m_button = GetComponent<Tavokit::ButtonScroll>();
}

bool ButtonScroll_WorldSubItem::IsUnlock() const {
    // Type 0 needs no user data. For the other types missing user data counts as locked, so the
    // advert is still offered.
    if (m_video_type == 0) return true;
    SaveUserData* user = SaveUserData::Instance();
    return user && user->IsUnlockItem(m_res_name, m_spr_name);
}

void ButtonScroll_WorldSubItem::ResetButton(std::shared_ptr<WorldResources> res,
                                            std::shared_ptr<engine::Sprite> spr,
                                            engine::Vec2 sizeDelta, std::int32_t count) {
    m_res = std::move(res);
    TakeParts();
    std::shared_ptr<engine::Sprite> picture = spr;
    if (m_res && spr) {
        if (auto thumb = m_res->GetThumbnails(spr->name())) picture = thumb;
    }
    if (picture && m_img_obj) m_img_obj->sprite = picture;
    if (m_img_obj && m_img_obj->sprite) {
        m_res_name.clear();
        if (m_res) {
            m_res_name = m_res->m_txt_purchase_items ? m_res->m_txt_purchase_items->name()
                                                     : m_res->name();
        }
        // Read from the picture now shown, so with a thumbnail it is the thumbnail's name that
        // keys the unlock, picks the lock type and is later spawned.
        m_spr_name = m_img_obj->sprite->name();
        m_video_type = m_res ? m_res->SpriteNameToVideoType(m_spr_name, count) : 0;
        look::SetAutoScaleImage(m_img_obj.get(), sizeDelta);
        sceneObject()->SetName(kNamePrefix + m_spr_name);
    }
    // An empty entry of the set has nothing to show or place.
    sceneObject()->SetActive(!m_spr_name.empty());
    UpdateButton();
}

void ButtonScroll_WorldSubItem::UpdateButton() {
    const bool locked = !IsUnlock();
    // Type 2 can show only the reward marker and type 1 only the video marker; type 0 is never
    // locked, so both go off. The unused marker is switched off explicitly, since it may still be
    // on from an earlier state.
    if (m_video_type == 2) {
        SetShown(m_tr_reward, locked);
        SetShown(m_tr_video, false);
    } else {
        SetShown(m_tr_video, m_video_type == 1 && locked);
        SetShown(m_tr_reward, false);
    }
}

void ButtonScroll_WorldSubItem::EventOnClick() {
    if (m_spr_name.empty()) return;
    if (IsUnlock()) {
        AddSubItem();
        return;
    }
    TavoMessageBox::Show(
        TavoMessageBox::ButtonType::OKCancel, kConfirmTitle, kConfirmText,
        [self = engine::Ref<ButtonScroll_WorldSubItem>(this)](TavoMessageBox::ClickResult r) {
            // The item may be gone by the time the box is answered, so it is tested here and again
            // when the advert reports.
            if (r != TavoMessageBox::ClickResult::OK || !self) return;
            TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance();
            if (!ads) return;
            auto report = [self](bool video) {
                return [self, video](AdShowResult result) {
                    if (!self) return;
                    if (video) {
                        self->HandleVideoResult(result);
                    } else {
                        self->HandleRewardResult(result);
                    }
                };
            };
            // A locked type other than 1 gets the rewarded video. The handler is chosen together
            // with the advert, so the result is judged by the rules of the one requested.
            if (self->m_video_type == 1) {
                ads->OnButtonShowVideo(report(true));
            } else {
                ads->OnButtonShowRewardedVideo(report(false));
            }
        });
}

void ButtonScroll_WorldSubItem::HandleVideoResult(AdShowResult result) {
    // A plain video counts as watched even when it is skipped.
    if (result == AdShowResult::Skipped || result == AdShowResult::Finished) {
        ShowReward();
    } else {
        FailedShowVideo();
    }
}

void ButtonScroll_WorldSubItem::HandleRewardResult(AdShowResult result) {
    if (result == AdShowResult::Finished) {
        ShowReward();
    } else {
        FailedShowVideo();
    }
}

void ButtonScroll_WorldSubItem::ShowReward() {
    auto done = [self = engine::Ref<ButtonScroll_WorldSubItem>(this)] {
        if (self) self->OnRewardClosed();
    };
    PopupManager* popups = PopupManager::Instance();
    // The cast also gives null when the popup opened is of another kind, which is then treated
    // like no popup at all.
    auto* popup = popups ? dynamic_cast<PopupResultVideo*>(
                               popups->OpenPopup(PopupWindow::ePopup::ResultVideo))
                         : nullptr;
    if (!popup) {
        // The advert was watched: without a popup to show it, the reward is given at once.
        engine::LogWarning("[LOG] No reward popup, reward given at once - " + m_spr_name);
        done();
        return;
    }
    popup->Init(m_img_obj ? m_img_obj->sprite : nullptr, std::move(done));
}

void ButtonScroll_WorldSubItem::OnRewardClosed() {
    // The unlock is stored before the item is placed, so it stays even if the sticker is refused.
    // UpdateButton must come after PurchaseItem, since the marker follows what IsUnlock reads.
    // Without user data nothing is stored, yet the item is still placed this once.
    if (SaveUserData* user = SaveUserData::Instance()) {
        user->PurchaseItem(m_res_name, m_spr_name);
        user->SaveFile();
    }
    AddSubItem();
    UpdateButton();
}

void ButtonScroll_WorldSubItem::AddSubItem() {
    SaveWorldData* table = SaveWorldData::Instance();
    if (!table || !m_res || m_spr_name.empty()) return;
    WallPaperManager* wallpaper = WallPaperManager::Instance();
    // The wallpaper manager is asked first: true means the name was applied as a wallpaper, so it
    // is stored and no sticker is made. On false, or with no wallpaper manager, the same name goes
    // to the world manager as a sticker.
    if (wallpaper && wallpaper->LoadWallPaperBack(*m_res, m_spr_name)) {
        table->wallpaper_back = m_spr_name;
        table->SaveFile();
        return;
    }
    WorldManager* manager = WorldManager::Instance();
    if (!manager || !manager->DoSpawnSticker(m_spr_name)) return;
    userdata::SendActionEvent({"Spawn", "WorldObject"});
    engine::LogInfo(fmt::format("[LOG]AddSubItem - {}", m_spr_name));
}
