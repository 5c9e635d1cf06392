#pragma once
// The world object template: every sticker and avatar placed in a town is made from it.
namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace scenes {

engine::SceneObject* BuildWorldObjectTemplate(engine::SceneObject* parent);
void RegisterWorldObjectTemplate(engine::App& app);

}  // namespace scenes
