// Where objects show on screen, for scripts and the dump: the UI toolkit's own answers.
#include "app/object_lookup.h"
#include "platform/ui/ui_query.h"

namespace app {

std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject& object) {
    engine::Rect r;
    if (!ui::ScreenRectOf(&object, r)) return std::nullopt;
    return r;
}

std::optional<engine::Rect> VisibleRectOf(const engine::SceneObject& object) {
    if (!ScreenRectOf(object)) return std::nullopt;
    return ui::VisibleScreenRectOf(&object);
}

}  // namespace app
