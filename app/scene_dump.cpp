/*
 * Turns the App's scenes into indented JSON text, and can write that text to a file. SceneDumpJson
 * starts from each scene's root objects and DumpObject recurses through the children, so the
 * output nests as the scene tree does. Keys stay in the order they are added, since the JSON type
 * is the ordered one.
 */
#include "app/scene_dump.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "app/object_lookup.h"
#include "app/widget_state.h"
#include "platform/core/app.h"
#include "platform/render/layers.h"
#include "platform/services/vibrator.h"
#include "platform/storage/atomic_file.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

Json DumpObject(const engine::SceneObject& o) {
    Json j = Json::object();
    j["name"] = o.name();
    j["active"] = o.activeInHierarchy();
    j["layer"] = engine::LayerMask::LayerToName(o.layer());
    std::optional<engine::Rect> r = ScreenRectOf(o);
    auto px = [](float v) { return std::lround(v); };
    // An object with no place on screen still gets a rect, all zeros, so readers can rely on four
    // whole numbers.
    j["rect"] = r ? Json::array({px(r->x), px(r->y), px(r->width), px(r->height)})
                  : Json::array({0, 0, 0, 0});
    Json comps = Json::array();
    for (auto& c : o.components()) {
        // This loop and the one over children leave out what is already marked destroyed.
        if (c->IsDestroyed()) continue;
        comps.push_back(c->TypeName());
        // The state is written into the object's own entry, not into the component list, which
        // holds type names alone.
        AddWidgetState(*c, j);
    }
    j["components"] = std::move(comps);
    Json children = Json::array();
    for (auto& child : o.children()) {
        if (!child->IsDestroyed()) children.push_back(DumpObject(*child));
    }
    j["children"] = std::move(children);
    return j;
}

}  // namespace

std::string SceneDumpJson() {
    engine::App& app = engine::App::Current();
    Json root = Json::object();
    root["frame"] = app.time().frameCount;
    engine::Scene* active = app.scenes().GetActiveScene();
    root["active_scene"] = active ? active->name() : "";
    Json scenes = Json::array();
    for (auto& scene : app.scenes().allScenes()) {
        Json s = Json::object();
        s["name"] = scene->name();
        Json objects = Json::array();
        for (engine::SceneObject* o : scene->GetRootObjects()) objects.push_back(DumpObject(*o));
        s["objects"] = std::move(objects);
        scenes.push_back(std::move(s));
    }
    root["scenes"] = std::move(scenes);
    // A desktop cannot shake: scripts read the pulses the vibrator was asked for instead.
    Json pulses = Json::array();
    // Without a vibrator service the array is still written, empty.
    if (engine::Vibrator* vibrator = app.Get<engine::Vibrator>()) {
        for (const engine::Vibrator::Pulse& p : vibrator->pulses()) pulses.push_back(p.milliseconds);
    }
    root["vibrator_pulses"] = std::move(pulses);
    return root.dump(2);
}

bool WriteSceneDump(const std::string& file) {
    std::string text = SceneDumpJson();
    return engine::WriteFileAtomic(
        file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace app
