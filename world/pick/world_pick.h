#pragma once
// Picks under a screen point (pixels, top left) over the screen's raycast: the first hit on a
// layer, and the town's pixel-exact pick of placed objects.
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

class IWorldObjectPicture;  // world/pick/world_object_views.h

class WorldPick {
public:
    // The first raycast hit under the screen point that lies on the named layer; hits on
    // other layers are looked through. Null when none.
    static engine::SceneObject* RaycastGamedObject(engine::Vec2 touchPos, std::string_view layer);
    // The placed town object under the screen point whose picture is opaque there. Anything
    // of another layer in front blocks the pick. Null when none.
    static engine::SceneObject* RaycastWorldObject(engine::Vec2 touchPos, std::string_view layer);
    // Whether the placed object's picture is opaque under the screen point.
    static bool IsColorPixel(const IWorldObjectPicture* world_obj, engine::Vec2 touchPos);
};
