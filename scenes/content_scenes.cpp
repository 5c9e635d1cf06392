// The three content scenes, each built in a file of its own.
#include "platform/core/app.h"
#include "scenes/content_common.h"
#include "scenes/game_scenes.h"

namespace scenes {

void RegisterContentScenes(engine::App& app) {
    app.scenes().Register("scene_world", BuildWorld);
    app.scenes().Register("scene_select_avatar", BuildSelectAvatar);
    app.scenes().Register("scene_avatar", BuildAvatar);
}

}  // namespace scenes
