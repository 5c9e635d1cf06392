#pragma once
// One builder per kit overlay template; RegisterKitTemplates puts them under their paths.
namespace engine {
class SceneObject;
}

namespace scenes {

// Canvas sorting orders: the message box answers over a loading panel that is still up.
inline constexpr int kProgressBarSortingOrder = 1000;
inline constexpr int kWaitingSortingOrder = 1100;
inline constexpr int kMessageBoxSortingOrder = 1200;

engine::SceneObject* BuildMessageBoxTemplate(engine::SceneObject* parent);
engine::SceneObject* BuildProgressBarTemplate(engine::SceneObject* parent);
engine::SceneObject* BuildWaitingTemplate(engine::SceneObject* parent);

}  // namespace scenes
