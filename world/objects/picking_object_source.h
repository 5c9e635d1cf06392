#pragma once
// Whoever knows which placed object the finger holds (the world manager). The recycle area
// asks it by this interface, since the manager sits above the objects it manages.
class WorldObject;

class PickingObjectSource {
public:
    virtual ~PickingObjectSource() = default;
    // The held object, or null when nothing is held.
    virtual WorldObject* CurPickingObject() const = 0;
};
