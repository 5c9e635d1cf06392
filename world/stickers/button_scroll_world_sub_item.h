#pragma once
// One item of the sticker panel: a sticker or wallpaper of the loaded town's set. A tap places
// it; a locked one first offers the advert that unlocks it for good (stored in the user data
// under the town's unlock group and the sprite name). A plain video unlocks even when skipped;
// a rewarded video only when watched to the end. The unlock is stored, and the item placed,
// when the player closes the reward popup.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/ad_show_result.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace engine {
class Sprite;
}
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
namespace Tavokit {
class ButtonScroll;
}
class WorldResources;

class ButtonScroll_WorldSubItem : public engine::Component {
public:
    // Items are named with this and their sprite name, so players' scripts find them.
    static constexpr const char* kNamePrefix = "sticker_";
    static constexpr const char* kConfirmTitle = "CONFIRM";
    static constexpr const char* kConfirmText = "Watch video ad to get reward?";
    static constexpr const char* kFailedText = "Video is not available, please try again later";

    // Configured fields (the item template).
    engine::Ref<ui::Image> m_img_obj;
    engine::Ref<engine::Transform> m_tr_video;   // shown while locked behind a plain video
    engine::Ref<engine::Transform> m_tr_reward;  // shown while locked behind a rewarded video
    engine::Ref<Tavokit::ButtonScroll> m_button;  // taken from this object when not set
    engine::Ref<ui::RectTransform> m_rt;          // taken from this object when not set

    // Set by ResetButton.
    std::shared_ptr<WorldResources> m_res;
    // The unlock group: the name of the set's reward-lock table when it has one, else the
    // set's own name.
    std::string m_res_name;
    std::string m_spr_name;
    std::int32_t m_video_type = 0;  // 0 free, 1 plain video, 2 rewarded video

    const std::string& hash_key() const { return m_res_name; }
    const std::string& hash_item() const { return m_spr_name; }
    bool IsUnlock() const;

    // Shows sprite `spr` of `res` (its menu thumbnail when the set has one) fitted into
    // `sizeDelta`; `count` is its position in the menu, which the reward-lock rules use.
    void ResetButton(std::shared_ptr<WorldResources> res, std::shared_ptr<engine::Sprite> spr,
                     engine::Vec2 sizeDelta, std::int32_t count);
    // Shows the marker of the lock that still holds, if any.
    void UpdateButton();
    // The tap: place it, or offer the advert that unlocks it.
    void EventOnClick();
    // What the ads manager reports for the plain video (type 1) and the rewarded one (type 2).
    void HandleVideoResult(TavoSDK::AdShowResult result);
    void HandleRewardResult(TavoSDK::AdShowResult result);
    // Places the item in the loaded town: a wallpaper is applied and stored; a sticker is
    // created through the world manager (refused when the town is full).
    void AddSubItem();

protected:
    void Awake() override;
    void Start() override;

private:
    void TakeParts();
    // The reward popup with the item's picture; closing it stores the unlock and places it.
    void ShowReward();
    void OnRewardClosed();

    bool m_listening = false;
};
