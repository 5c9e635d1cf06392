#include "shell/popups/popup_result_video.h"

#include <fmt/format.h>

#include "kit/sound_player.h"
#include "kit/tavo_message_box.h"
#include "platform/core/scene_object.h"
#include "shell/look/picture_fit.h"
#include "shell/popups/popup_manager.h"

void PopupResultVideo::Init(std::shared_ptr<engine::Sprite> spr, std::function<void()> callback) {
    sceneObject()->SetActive(true);
    if (m_img_item) {
        m_img_item->sprite = std::move(spr);
        look::SetAutoScaleImage(m_img_item.get(), m_size_delta);
    }
    m_event_callback = std::move(callback);
    Tavokit::PlaySound("open_reward");
}

void PopupResultVideo::CloseWindow() {
    if (m_event_callback) {
        // Forgotten before it runs, so a close from inside the callback cannot grant twice.
        auto callback = std::move(m_event_callback);
        m_event_callback = nullptr;
        callback();
    }
    if (Tavokit::ISoundPlayer* player = Tavokit::FindSoundPlayer()) player->Stop("open_reward");
    PopupWindow::CloseWindow();
}

void PopupResultVideo::FailedShowVidow(const std::string& msg) {
    if (PopupManager* manager = PopupManager::Instance()) manager->ClosePopupAll();
    // Formatted with no arguments, as the game writes it; a stray brace is shown as written.
    std::string text;
    try {
        text = fmt::format(fmt::runtime(msg));
    } catch (const fmt::format_error&) {
        text = msg;
    }
    Tavokit::TavoMessageBox::Show(Tavokit::TavoMessageBox::ButtonType::OK, "FAILED", text,
                                  [](Tavokit::TavoMessageBox::ClickResult) {});
}
