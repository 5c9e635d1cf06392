// Where objects show on screen, for scripts and the dump: the UI toolkit's answers for UI
// objects, the drawing camera's for sprites placed in the world.
#include "app/object_lookup.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/world_picking.h"
#include "platform/ui/ui_query.h"

namespace app {

std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject& object) {
    engine::Rect r;
    if (ui::ScreenRectOf(&object, r)) return r;
    if (engine::SpriteScreenRect(object, r)) return r;
    return std::nullopt;
}

std::optional<engine::Rect> VisibleRectOf(const engine::SceneObject& object) {
    std::optional<engine::Rect> r = ScreenRectOf(object);
    if (!r) return std::nullopt;
    if (IsUiObject(object)) return ui::VisibleScreenRectOf(&object);
    // A world object shows only inside its camera's viewport.
    const engine::Camera* cam = engine::ScreenCameraOf(object);
    if (!cam) return engine::Rect{r->x, r->y, 0, 0};
    engine::RectInt vp = cam->pixelRect();
    return r->Intersect(engine::Rect{float(vp.x), float(vp.y), float(vp.width), float(vp.height)});
}

bool IsUiObject(const engine::SceneObject& object) {
    engine::Rect r;
    return ui::ScreenRectOf(&object, r);
}

}  // namespace app
