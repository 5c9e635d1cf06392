#pragma once
// What a scripted press on a placed object would pick: the town's own pixel-exact pick
// (through the world manager), so the scripts' object commands agree with a finger. Away
// from the town, or with no world manager, the engine's picker answers.
#include "platform/render/world_picking.h"

class TownPicker : public engine::WorldPicker {
public:
    engine::SceneObject* PickAt(engine::Vec2 screenPoint) const override;
};
