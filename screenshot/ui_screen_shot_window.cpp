/*
 * Runs the preview window of one capture: it fits the picture area to the texture's aspect and
 * hands the texture to the gallery or share manager. Save and share do nothing until SetTexture
 * has supplied a picture. A finished save closes the window whether or not it succeeded, while a
 * share leaves it open.
 */
#include "screenshot/ui_screen_shot_window.h"

#include "ads/ads_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "screenshot/gallery_manager.h"
#include "screenshot/share_manager.h"
#include "screenshot/ui_screen_shot_manager.h"
#include "shell/popups/popup_rate_us.h"

namespace {
constexpr float kFrame = 10;  // the frame around the picture, on every side
}

void UIScreenShotWindow::Awake() {
    ResetWindow(0);
}

void UIScreenShotWindow::ResetWindow(float rate) {
    if (!m_img_window) m_img_window = GetComponent<ui::Image>();
    if (!m_raw_image && m_rt_raw) m_raw_image = m_rt_raw->sceneObject()->GetComponent<ui::RawImage>();
    if (rate == 0) {
        const int w = engine::Screen::width();
        // A 1920x1080 screen gives 0.5625, so the default width of 115 makes an area about 64.7
        // high and a frame of 135 by 84.7. With no screen width the area is square.
        rate = w > 0 ? float(engine::Screen::height()) / float(w) : 1;
    }
    const engine::Vec2 area{width, rate * width};
    if (m_rt_raw) m_rt_raw->SetSizeDelta(area);
    if (m_rt_bg) m_rt_bg->SetSizeDelta({area.x + 2 * kFrame, area.y + 2 * kFrame});
}

void UIScreenShotWindow::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return;
    m_texture = std::move(texture);
    if (m_raw_image) m_raw_image->texture = m_texture;
    // Divided as floats: in integers a landscape picture would give 0, which ResetWindow takes as
    // the screen's aspect.
    ResetWindow(float(m_texture->height()) / float(m_texture->width()));
}

void UIScreenShotWindow::OnSaveTexture() {
    UIScreenShotManager* manager = UIScreenShotManager::Instance();
    if (!m_texture || !manager || !manager->Gallery() || m_saving) return;
    m_saving = true;
    manager->Gallery()->OnSaveGallery(
        m_texture, [self = engine::Ref<UIScreenShotWindow>(this)](bool completed) {
            // The interstitial is tried only after a completed save for which no rating request
            // came up.
            if (completed && !PopupRateUs::AutoRequestRateUs()) {
                if (TavoSDK::AdsManager* ads = TavoSDK::AdsManager::Instance())
                    ads->OnButtonShowInterstitial();
            }
            // The window may have gone with its scene during the save; then only the closing is
            // skipped.
            if (self) self->OnClose();
        });
}

void UIScreenShotWindow::OnShareTexture() {
    UIScreenShotManager* manager = UIScreenShotManager::Instance();
    if (!m_texture || !manager || !manager->Share()) return;
    manager->Share()->OnShareTexture(m_texture);
}

void UIScreenShotWindow::OnClose() {
    m_texture.reset();
    if (m_raw_image) m_raw_image->texture.reset();
    engine::Destroy(sceneObject());
}

void UIScreenShotWindow::OnDestroy() {
    // Closed with its scene rather than by its button: the picture goes all the same.
    m_texture.reset();
    if (m_raw_image) m_raw_image->texture.reset();
}
