#pragma once
// One placed object of a town as it is stored: a sticker (by sprite name) or a saved avatar
// (by aid), with where it stands, its size, its turn and whether it is mirrored.
#include <cstdint>
#include <string>

#include "kit/json_record.h"

class WorldObjectBase {
public:
    // 0 or less: a sticker.
    std::int64_t aid = 0;
    // Empty for an avatar.
    std::string spr_name;
    float x = 0;
    float y = 0;
    float scale = 1;
    // About the animation child's vertical axis: 0 normal, 180 mirrored.
    float ry = 0;
    // About the axis facing the viewer, 0 to 360.
    float rz = 0;
    TAVO_JSON_RECORD(WorldObjectBase, aid, spr_name, x, y, scale, ry, rz)

    WorldObjectBase() = default;
    WorldObjectBase(std::string _spr_name, float _x, float _y, float _scale, float _ry, float _rz)
        : spr_name(std::move(_spr_name)), x(_x), y(_y), scale(_scale), ry(_ry), rz(_rz) {}
    WorldObjectBase(std::int64_t _aid, float _x, float _y, float _scale, float _ry, float _rz)
        : aid(_aid), x(_x), y(_y), scale(_scale), ry(_ry), rz(_rz) {}

    bool IsAvatar() const { return aid > 0; }
};
