#pragma once
// Holds the picture of the cameras below it to a fixed aspect: their viewports shrink to a
// centred band and the shared background camera fills the bars. Switched off, they show the
// picture full screen. Also offers the off-screen capture that screenshots and avatar
// snapshots use.
//
// The background camera and its static belong to the kit (the scene flow controller creates
// it at start and sits below this folder); this component inherits them, so
// `CameraAspects::CreateBackgroundCamera` and `CameraAspects::s_backgroundCamera` name the
// same camera from either side.
#include <memory>
#include <vector>

#include "capture/texture_format.h"
#include "kit/camera_aspects_background.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/color.h"
#include "platform/render/texture2d.h"

class CameraAspects : public engine::Component, public Tavokit::CameraAspects {
public:
    // Configured fields.
    bool FixedHeight = false;
    engine::Vec2 aspect{9, 16};  // width : height
    engine::Color32 backgroundColor{0, 0, 0, 255};
    bool UsingClearCamera = true;

    // Set when the component is created.
    float aspectRate = 0;  // aspect.x / aspect.y
    std::vector<engine::Ref<engine::Camera>> m_child_cameras;

    // Shrinks every child camera's viewport to the band of `aspect` on the current screen.
    void UpdateScreenRate();
    // True when a child camera currently shows the picture at `aspectRate`.
    bool IsChangeAspect() const;

    // Renders `camera` once into a temporary screen_width x screen_height target and copies
    // the part starting at (sx, sy) (lower-left origin) into a new tex_width x tex_height
    // texture, as much as fits. The camera and the active target are left as they were.
    // Null for a missing camera, sizes outside 1..8192, or no renderer. The texture is not
    // applied: sending it to the GPU is the caller's business.
    static std::shared_ptr<engine::Texture2D> DynimicRenderToTexture2D(
        engine::Camera* camera, int sx, int sy, int screen_width, int screen_height, int tex_width,
        int tex_height, TextureFormat textureFormat);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Re-applies the band when the screen changes size (a resized window, a turned phone).
    void Update() override;

private:
    int appliedWidth_ = 0;
    int appliedHeight_ = 0;
};
