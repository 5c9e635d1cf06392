#pragma once
// The reward-result popup: shows the item a rewarded video just earned. The item is granted
// (the callback runs) only when the player closes the popup.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "shell/popups/popup_window.h"

class PopupResultVideo : public PopupWindow {
public:
    engine::Ref<ui::Image> m_img_item;
    // The box the item picture is fitted into, keeping its aspect.
    engine::Vec2 m_size_delta{0, 0};

    // Shows `spr`, holds `callback` for the close and plays "open_reward".
    void Init(std::shared_ptr<engine::Sprite> spr, std::function<void()> callback);
    // Runs the held callback once, stops "open_reward", then closes as every popup does.
    void CloseWindow() override;

    // Closes every popup and tells the player the video could not be shown.
    static void FailedShowVidow(const std::string& msg);

private:
    std::function<void()> m_event_callback;
};
