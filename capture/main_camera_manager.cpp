/*
 * Finds the scene's camera manager on first request and keeps it in a static reference; its saved
 * position and size let the camera be put back, and full screen is simply the aspect component's
 * switch inverted.
 */
#include "capture/main_camera_manager.h"

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

MainCameraManager* MainCameraManager::Instance() {
    if (!m_instance) {
        engine::App* app = engine::App::TryCurrent();
        if (!app) return nullptr;
        MainCameraManager* found = app->FindObjectOfType<MainCameraManager>();
        if (!found) return nullptr;
        m_instance = found;
        found->Init();
    }
    return m_instance.get();
}

void MainCameraManager::Init() {
    if (!m_aspects) m_aspects = GetComponent<CameraAspects>();
    if (!m_camera) m_camera = GetComponent<engine::Camera>();
    // Every run of Init overwrites the saved values, so running it after the camera has moved
    // makes ResetCamera return to the moved position.
    s_save_position = transform()->position();
    if (m_camera) s_save_size = m_camera->orthographicSize;
}

void MainCameraManager::SetFullScreen(bool bActive) {
    if (m_aspects) m_aspects->SetEnabled(!bActive);
}

bool MainCameraManager::IsFullScreen() const {
    return !m_aspects || !m_aspects->enabled();
}

void MainCameraManager::ResetCamera() {
    transform()->SetPosition(s_save_position);
    if (m_camera) m_camera->orthographicSize = s_save_size;
}

void MainCameraManager::OnApplicationQuit() {
    m_instance.Reset();
}
