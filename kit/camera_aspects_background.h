#pragma once
// The one shared camera that clears the whole screen to a solid colour before any other camera
// draws: the colour around a fixed-aspect picture and behind a scene still loading.
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/color.h"

namespace Tavokit {

class CameraAspects {
public:
    // Makes sure the background camera exists, as a child of `parent` (a scene root without
    // one), clearing to `color`. While it lives, further calls change nothing.
    static void CreateBackgroundCamera(engine::Transform* parent, engine::Color32 color);

    static inline engine::Ref<engine::Camera> s_backgroundCamera;
};

}  // namespace Tavokit
