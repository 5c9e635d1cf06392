#include "capture/camera_aspects.h"

#include <cmath>
#include <string>

#include "capture/aspect_viewport.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera_capture.h"
#include "platform/render/screen.h"

namespace {
// The camera's aspect is a quotient of floats computed from its viewport; it matches the
// target up to rounding only.
constexpr float kAspectTolerance = 1e-4f;
}  // namespace

void CameraAspects::Awake() {
    aspectRate = aspect.y != 0 ? aspect.x / aspect.y : 0.0f;
    // Collected once: cameras added under the rig later are not held to the aspect, and the
    // background camera, created under this object when it is enabled, never is.
    std::vector<engine::Camera*> cameras;
    sceneObject()->GetComponentsInChildren(cameras, true);
    m_child_cameras.assign(cameras.begin(), cameras.end());
    engine::LogInfo("AspectCamera Count:" + std::to_string(m_child_cameras.size()));
}

void CameraAspects::OnEnable() {
    if (UsingClearCamera) CreateBackgroundCamera(transform(), backgroundColor);
    UpdateScreenRate();
}

void CameraAspects::OnDisable() {
    for (auto& camera : m_child_cameras) {
        if (camera) camera->rect = {0, 0, 1, 1};
    }
}

void CameraAspects::Update() {
    if (engine::Screen::width() != appliedWidth_ || engine::Screen::height() != appliedHeight_) {
        UpdateScreenRate();
    }
}

void CameraAspects::UpdateScreenRate() {
    appliedWidth_ = engine::Screen::width();
    appliedHeight_ = engine::Screen::height();
    const engine::Rect band =
        AspectViewport(aspect, FixedHeight, float(appliedWidth_), float(appliedHeight_));
    // Our cameras derive their aspect from the viewport whenever asked, so setting it is all.
    for (auto& camera : m_child_cameras) {
        if (camera) camera->rect = band;
    }
}

bool CameraAspects::IsChangeAspect() const {
    for (const auto& camera : m_child_cameras) {
        if (!camera) continue;
        if (std::fabs(camera->aspect() - aspectRate) <= kAspectTolerance * aspectRate) return true;
    }
    return false;
}

std::shared_ptr<engine::Texture2D> CameraAspects::DynimicRenderToTexture2D(
    engine::Camera* camera, int sx, int sy, int screen_width, int screen_height, int tex_width,
    int tex_height, TextureFormat textureFormat) {
    return engine::RenderCameraToTexture(camera, sx, sy, screen_width, screen_height, tex_width,
                                         tex_height, textureFormat);
}
