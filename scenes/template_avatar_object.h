#pragma once
// The avatar object template: the avatar's part pictures in their drawing order, the anchors
// the pictures drawn at another depth follow, and the clothes a body set takes off.
namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace scenes {

inline constexpr const char* kAvatarObjectTemplatePath = "prefabs/prefab_AvatarObject";

engine::SceneObject* BuildAvatarObjectTemplate(engine::SceneObject* parent);
void RegisterAvatarObjectTemplate(engine::App& app);

}  // namespace scenes
