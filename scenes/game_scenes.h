#pragma once
// The game's scenes: the boot scene and the three content scenes.
#include "platform/render/color.h"

namespace engine {
class App;
}

namespace scenes {

inline constexpr const char* kBootScene = "boot";
// The backdrop behind every scene and the colour the screen fades in from: a soft lilac.
inline constexpr engine::Color32 kBackgroundColor32{0xE8, 0xE0, 0xF4, 0xFF};

void RegisterBootScene(engine::App& app);
void RegisterContentScenes(engine::App& app);
// The editor's item button.
void RegisterAvatarEditorTemplates(engine::App& app);

}  // namespace scenes
