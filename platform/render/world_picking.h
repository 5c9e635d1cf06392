#pragma once
// Where objects drawn by a camera (not UI) show on screen, and which one a finger would pick
// at a screen point. The engine's own answer uses sprite bounds and drawing order; a game with
// finer picking (hit-test images, pixel tests) registers its own picker with the app.
#include "platform/core/service.h"
#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace engine {

class App;

class Camera;
class SceneObject;

// The camera that draws the object on the screen last: enabled, no render-texture target, its
// culling mask holding the object's layer, highest depth (ties: the later in tree order).
// Null when no camera shows it.
const Camera* ScreenCameraOf(const SceneObject& object);

// The screen corners of the object's sprite (pixels, top-left origin) through that camera;
// false without an enabled sprite renderer with a sprite, or without a camera.
bool SpriteScreenCorners(const SceneObject& object, Vec2 (&corners)[4]);
// Their screen-aligned bounds.
bool SpriteScreenRect(const SceneObject& object, Rect& out);

class WorldPicker : public Service {
public:
    // The object a press at `screenPoint` picks outside the UI, or null. The engine's picker
    // takes the visible sprite drawn last whose quad holds the point.
    virtual SceneObject* PickAt(Vec2 screenPoint) const;

    // The picker registered with the app (as `WorldPicker`), else the engine's.
    static SceneObject* Pick(const App& app, Vec2 screenPoint);
};

}  // namespace engine
