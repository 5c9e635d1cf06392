#pragma once
// The way to a scene's one main camera and its aspect component. Registered lazily, once per
// scene: the first time it is asked for, it also saves the camera's place and size so the
// scene can put the camera back.
#include "capture/camera_aspects.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

class MainCameraManager : public engine::Component {
public:
    // Configured fields; taken from the same scene object when not set.
    engine::Ref<CameraAspects> m_aspects;
    engine::Ref<engine::Camera> m_camera;

    static inline engine::Ref<MainCameraManager> m_instance;
    static inline engine::Vec3 s_save_position;
    static inline float s_save_size = 0;

    // The registered manager; when there is none (or it went with its scene), the first one
    // in the loaded scenes is registered and initialised. Null when there is none at all.
    static MainCameraManager* Instance();

    engine::Camera* mainCamera() const { return m_camera.get(); }

    // Full screen switches the aspect component off; leaving it switches it on again.
    void SetFullScreen(bool bActive);
    // Follows the aspect component's switch only, not the viewports. True without one.
    bool IsFullScreen() const;
    // Back to the position and orthographic size saved at registration.
    void ResetCamera();

    // Fills the unset fields from this object and saves the camera's position and size.
    void Init();

protected:
    void OnApplicationQuit() override;
};
