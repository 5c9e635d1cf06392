#pragma once
// One builder per popup, under the popup layer's black panel. Each returns the popup's
// object, closed.
namespace engine {
class SceneObject;
}

namespace popup_parts {

engine::SceneObject* BuildSettingPopup(engine::SceneObject* root);
engine::SceneObject* BuildRateUsPopup(engine::SceneObject* root);
engine::SceneObject* BuildResultVideoPopup(engine::SceneObject* root);

}  // namespace popup_parts
