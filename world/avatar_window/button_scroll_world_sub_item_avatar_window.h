#pragma once
// One saved avatar in the avatar window: a tap places it in the town; its two small buttons
// open it in the editor or delete it, each after a question. Its taps come from the list
// button (Tavokit::ButtonScroll) on the same scene object.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Sprite;
}
namespace ui {
class Image;
}
namespace Tavokit {
class ButtonScroll;
}

class ButtonScroll_WorldSubItem_AvatarWindow : public engine::Component {
public:
    static constexpr const char* kNamePrefix = "avatar_";

    // Configured fields.
    engine::Ref<ui::Image> m_img_avatar;  // the snapshot
    engine::Ref<ui::Image> m_img_front;   // a frame over it
    engine::Ref<Tavokit::ButtonScroll> m_btn_edit;
    engine::Ref<Tavokit::ButtonScroll> m_btn_remove;

    std::int64_t GetAid() const { return m_aid; }

    // Shows avatar `aid` as `spr`, sized to the box's height, and names the item after it. The
    // nickname is not shown.
    void ResetButton(std::int64_t aid, const std::string& nick_name,
                     const std::shared_ptr<engine::Sprite>& spr, engine::Vec2 sizeDelta);
    // Places the avatar in the town; an item without an avatar only leaves the avatar window.
    void EventOnClick();
    void OnButtonRemoveAvatar();
    void OnButtonEditAvatar();

protected:
    void Start() override;

private:
    std::int64_t m_aid = 0;
};
