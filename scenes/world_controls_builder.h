#pragma once
// The town's object panel (scale and rotation sliders, mirror and bring-to-front buttons) and
// its reset button, built for the world screen to hold.
namespace engine {
class SceneObject;
}
namespace ui {
class RectTransform;
}
class UIControls;
class Button_ResetWorld;

namespace scenes {

struct WorldControlsParts {
    UIControls* controls = nullptr;  // the screen points it at the selected object
    // The reset button, in the bottom row of `worldRoot` next to its corner; the screen may
    // place it elsewhere.
    Button_ResetWorld* reset = nullptr;
};

// The panel goes under `selectRoot` (the select mode's root, spanning the screen); it keeps to
// the screen's edge and clear of the selected object. The reset button goes under `worldRoot`
// (the world mode's root). `worldRoot` may be null: then no reset button is built.
WorldControlsParts BuildWorldControls(engine::SceneObject* selectRoot,
                                      engine::SceneObject* worldRoot);

}  // namespace scenes
