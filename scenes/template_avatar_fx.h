#pragma once
// The avatar editor's two change effects as object templates: a sparkle burst when an item is
// put on and a swirl when the avatar changes into a body set. Each removes itself.
namespace engine {
class App;
}

namespace scenes {

inline constexpr const char* kFxEquipTemplate = "prefabs/prefab_FxEquip";
inline constexpr const char* kFxCovertTemplate = "prefabs/prefab_FxCovert";
inline constexpr float kFxEquipSeconds = 3.0f;
inline constexpr float kFxCovertSeconds = 2.0f;

void RegisterAvatarFxTemplates(engine::App& app);

}  // namespace scenes
