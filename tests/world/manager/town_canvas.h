#pragma once
// The core of a small town as the world scene has it: an overlay canvas with its raycaster, an
// event system, the town root filling the canvas and the world manager on the canvas. Call it
// inside an engine::BuildScope, so the manager's creation step sees its root.
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/standalone_input_module.h"
#include "world/manager/world_manager.h"

namespace worldtest {

struct TownCanvas {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* townRoot = nullptr;
    WorldManager* manager = nullptr;
};

inline TownCanvas BuildTownCanvas() {
    TownCanvas town;
    town.canvas = ui::CreateUIObject("canvas");
    town.canvas->AddComponent<ui::Canvas>();
    town.canvas->AddComponent<ui::GraphicRaycaster>();
    engine::SceneObject* es = engine::SceneObject::Create("event_system");
    es->AddComponent<ui::EventSystem>();
    es->AddComponent<ui::StandaloneInputModule>();
    town.townRoot = ui::CreateUIObject("town_root", town.canvas);
    ui::RectOf(town.townRoot)->Fill();
    town.manager = town.canvas->AddComponent<WorldManager>();
    town.manager->m_root = ui::RectOf(town.townRoot);
    return town;
}

}  // namespace worldtest
