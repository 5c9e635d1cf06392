// Set-up of the avatar scene's picture and the snapshot itself.
#include "avatar/snap/avatar_snap.h"

#include "avatar/defines/defines.h"
#include "avatar/snap/snap_crop.h"
#include "capture/camera_aspects.h"
#include "capture/main_camera_manager.h"
#include "platform/render/screen.h"

void AvatarSnap::Awake() {
    Singleton::Awake();
    if (sceneObject()->IsDestroyed()) return;  // a duplicate: the first one keeps the scene

    if (m_root) m_root->sceneObject()->SetActive(false);

    // The avatar scene is always drawn at the reference aspect and shown through the raw
    // image, whatever the screen's shape. Single precision, as the game has always sized it.
    const int height = engine::Screen::height();
    const float aspect = float(Defines::SCREEN_WIDTH) / float(Defines::SCREEN_HEIGHT);
    const int width = static_cast<int>(aspect * float(height));
    // Our targets hold colour with alpha only; a 2D renderer keeps no depth buffer.
    m_renderTexture = std::make_shared<engine::RenderTexture>(width, height);

    if (MainCameraManager* manager = MainCameraManager::Instance()) {
        if (engine::Camera* camera = manager->mainCamera()) camera->targetTexture = m_renderTexture;
    }
    if (m_raw_img_ToCanvas) {
        m_raw_img_ToCanvas->sceneObject()->SetActive(true);
        m_raw_img_ToCanvas->SetEnabled(true);
        m_raw_img_ToCanvas->texture = m_renderTexture;
    }
}

void AvatarSnap::OnApplicationQuit() {
    if (m_raw_img_ToSave && m_raw_img_ToSave->texture) m_raw_img_ToSave->texture.reset();
}

engine::Camera* AvatarSnap::SnapCamera() {
    if (!m_camera) {
        if (MainCameraManager* manager = MainCameraManager::Instance()) {
            m_camera = manager->mainCamera();
        }
    }
    return m_camera.get();
}

void AvatarSnap::SnapToSave(bool bSave, std::int64_t aid) {
    std::shared_ptr<engine::Texture2D> texture = CropScreenshot(SnapCamera());
    if (!texture) return;
    if (bSave) SavePNGLater(aid, texture);
}

std::shared_ptr<engine::Texture2D> AvatarSnap::CropScreenshot(engine::Camera* camera) {
    std::shared_ptr<engine::Texture2D> render = CameraAspects::DynimicRenderToTexture2D(
        camera, 0, 0, Defines::SCREEN_WIDTH, Defines::SCREEN_HEIGHT, Defines::SCREEN_WIDTH,
        Defines::SCREEN_HEIGHT, m_TextureFormat);
    if (!render) return nullptr;
    std::shared_ptr<engine::Texture2D> cropped = avatarsnap::CropToOpaque(*render);
    if (cropped) cropped->Apply();
    return cropped;
}
