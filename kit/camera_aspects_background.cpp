#include "kit/camera_aspects_background.h"

namespace Tavokit {

namespace {
// Before every other camera of the game.
constexpr float kBackgroundDepth = -99;
}  // namespace

void CameraAspects::CreateBackgroundCamera(engine::Transform* parent, engine::Color32 color) {
    if (s_backgroundCamera) return;
    engine::SceneObject* o = engine::SceneObject::Create("Background Color Camera",
                                                         parent ? parent->sceneObject() : nullptr);
    engine::Camera* camera = o->AddComponent<engine::Camera>();
    camera->depth = kBackgroundDepth;
    // It draws no objects, only its clear. Our cameras are orthographic and have one rendering
    // path, no depth texture and no occlusion culling, so the view volume and those switches
    // need no setting here.
    camera->cullingMask = 0;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::ToColor(color);
    s_backgroundCamera = camera;
}

}  // namespace Tavokit
