#include "app/actionable.h"

#include "app/object_lookup.h"
#include "platform/core/app.h"
#include "platform/core/busy.h"
#include "platform/render/layers.h"
#include "platform/render/screen.h"
#include "platform/render/world_picking.h"
#include "platform/ui/event_system.h"

namespace app {

namespace {

bool IsOrInside(const engine::SceneObject* hit, const engine::SceneObject& target) {
    return hit && (hit == &target || hit->IsChildOf(&target));
}

bool OnScreen(engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < engine::Screen::width() && p.y < engine::Screen::height();
}

}  // namespace

std::string CoverAt(const engine::SceneObject& target, engine::Vec2 point) {
    engine::App& app = engine::App::Current();
    // Drawn over everything, outside the UI's raycast.
    for (const engine::BusyItem& item : engine::CollectBusy(app)) {
        if (item.coversScreen) return "covered by " + item.who;
    }
    // The UI is in front of the world.
    if (ui::EventSystem* events = ui::EventSystem::current()) {
        std::vector<ui::RaycastResult> hits = events->RaycastAll(point);
        if (!hits.empty()) {
            const engine::SceneObject* top = hits.front().object.get();
            if (IsOrInside(top, target)) return {};
            // Placed objects are pictures on the world's layer of a canvas: a transparent spot
            // of the one in front lets a finger through to the one below, which the world's
            // picker knows. A control in front (the UI layer) still covers.
            const bool worldPicture =
                top && top->layer() != engine::LayerMask::NameToLayer("UI");
            if (worldPicture && IsOrInside(engine::WorldPicker::Pick(app, point), target))
                return {};
            return "covered by " + (top ? top->name() : std::string("?"));
        }
    }
    if (IsUiObject(target)) return "nothing at its centre takes a press";
    const engine::SceneObject* picked = engine::WorldPicker::Pick(app, point);
    if (IsOrInside(picked, target)) return {};
    if (picked) return "covered by " + picked->name();
    return "nothing at its centre takes a press";
}

ActionableCheck CheckActionable(const std::string& path) {
    ActionableCheck check;
    check.object = FindActiveObject(path);
    if (!check.object) {
        check.why = "no active object of that name";
        return check;
    }
    std::optional<engine::Rect> rect = ScreenRectOf(*check.object);
    if (!rect || rect->width <= 0 || rect->height <= 0) {
        check.why = "the object has no extent on screen";
        return check;
    }
    engine::Vec2 centre = rect->center();
    if (!OnScreen(centre)) {
        check.why = "its centre is off screen";
        return check;
    }
    std::optional<engine::Rect> visible = VisibleRectOf(*check.object);
    if (!visible || !visible->Contains(centre)) {
        check.why = IsUiObject(*check.object) ? "its centre is clipped away by a scroll view"
                                              : "its centre is outside its camera's view";
        return check;
    }
    check.why = CoverAt(*check.object, centre);
    if (check.why.empty()) check.point = centre;
    return check;
}

}  // namespace app
