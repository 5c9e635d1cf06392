#pragma once
// Whoever makes and removes the scene objects of placed objects (the world manager). The
// town table asks it by this interface, since the manager sits above the table.
#include <cstdint>
#include <string>

class WorldObject;

class WorldObjectSpawner {
public:
    virtual ~WorldObjectSpawner() = default;
    // `bLoad`: place it as stored; otherwise as a fresh arrival. Null when refused.
    virtual WorldObject* CreateWorldObject(std::int64_t wid, const std::string& spr_name,
                                           bool bLoad, float x, float y, float scale, float ry,
                                           float rz) = 0;
    virtual WorldObject* CreateAvatarObject(std::int64_t wid, std::int64_t aid, bool bLoad, float x,
                                            float y, float scale, float ry, float rz) = 0;
    // The town root's child named with `wid`, if there is one.
    virtual void DestroyWorldObject(std::int64_t wid) = 0;
};
