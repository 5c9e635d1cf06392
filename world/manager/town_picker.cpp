/*
 * Asks the world manager first and the base picker second.
 */
#include "world/manager/town_picker.h"

#include "world/manager/world_manager.h"
#include "world/objects/world_object.h"

engine::SceneObject* TownPicker::PickAt(engine::Vec2 screenPoint) const {
    if (WorldManager* manager = WorldManager::Instance()) {
        // When the manager finds nothing pickable, the point still goes on to the base picker.
        if (WorldObject* obj = manager->getPickingWorldObject({screenPoint.x, screenPoint.y, 0}))
            return obj->sceneObject();
    }
    return engine::WorldPicker::PickAt(screenPoint);
}
