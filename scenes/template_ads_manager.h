#pragma once
// The ads object template, "prefabs/prefab_AdsManager".
namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace scenes {

engine::SceneObject* BuildAdsManagerTemplate(engine::SceneObject* parent);
void RegisterAdsManagerTemplate(engine::App& app);

}  // namespace scenes
