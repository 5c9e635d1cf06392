#pragma once
// Finding objects by name the way tests look for them: in every loaded scene or under one
// object, in tree order, and tapping one as a player would.
#include <functional>
#include <string>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/input/injected_input_source.h"
#include "platform/render/rect.h"
#include "platform/ui/ui_query.h"

namespace testsupport {

// The first object of that name in the loaded scenes, or null; inactive ones only when asked.
inline engine::SceneObject* FindNamed(const engine::App& app, const std::string& name,
                                      bool includeInactive = false) {
    engine::SceneObject* found = nullptr;
    app.ForEachObject(
        [&](engine::SceneObject* o) {
            if (!found && o->name() == name) found = o;
        },
        includeInactive);
    return found;
}

// How many objects of that name the loaded scenes hold, inactive ones included.
inline int CountNamed(const engine::App& app, const std::string& name) {
    int n = 0;
    app.ForEachObject([&](engine::SceneObject* o) { n += o->name() == name; }, true);
    return n;
}

// The first object of that name at or under `root`, or null; inactive ones only when asked.
inline engine::SceneObject* FindNamedUnder(engine::SceneObject* root, const std::string& name,
                                           bool includeInactive = false) {
    std::function<engine::SceneObject*(engine::SceneObject*)> walk =
        [&](engine::SceneObject* o) -> engine::SceneObject* {
        if (!includeInactive && !o->activeInHierarchy()) return nullptr;
        if (o->name() == name) return o;
        for (auto& c : o->children()) {
            if (engine::SceneObject* f = walk(c.get())) return f;
        }
        return nullptr;
    };
    return root ? walk(root) : nullptr;
}

// Taps the centre of `o`'s screen rect; false when it is missing or has no rect.
inline bool TapCentre(engine::InjectedInputSource& input, const engine::SceneObject* o) {
    engine::Rect r;
    if (!o || !ui::ScreenRectOf(o, r)) return false;
    input.Tap(r.x + r.width / 2, r.y + r.height / 2);
    return true;
}

}  // namespace testsupport
