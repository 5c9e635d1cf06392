#pragma once
// The town's screenshot object, "prefabs/prefab_UIScreenShotManager" (the screenshot and share
// buttons, the managers, the hidden place of the preview windows), and the preview window,
// "prefabs/prefab_UIScreenShotWindow".
namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace scenes {

engine::SceneObject* BuildScreenShotManagerTemplate(engine::SceneObject* parent);
engine::SceneObject* BuildScreenShotWindowTemplate(engine::SceneObject* parent);
void RegisterScreenShotTemplates(engine::App& app);

}  // namespace scenes
